/*
 * Checks how an Event adds, removes and calls its handlers. A handler is identified by an owner
 * plus a method or a name, and a raise works on the list as it stood when it began. Subscribers
 * that are engine objects drop out once they are freed, without a Remove.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

// The sign in `got` tells which handler ran: a raise with 1 adds 1 from On and -1 from Other.
// `source` must be set before OnceOnly is called.
struct Listener {
  Event<int>* source = nullptr;
  std::vector<int> got;
  void On(int v) { got.push_back(v); }
  void Other(int v) { got.push_back(-v); }
  void OnceOnly(int v) {
    got.push_back(v);
    source->Remove(this, &Listener::OnceOnly);
  }
};

struct ObjectListener : Behaviour {
  int calls = 0;
  void On(int) { ++calls; }
};

TEST(EventTest, SameHandlerTwiceRunsTwiceAndRemoveTakesOneOccurrence) {
  Event<int> e;
  Listener l;
  e.Add(&l, &Listener::On);
  e.Add(&l, &Listener::On);
  e.Add(&l, &Listener::Other);
  e(1);
  EXPECT_EQ(l.got, std::vector<int>({1, 1, -1}));
  e.Remove(&l, &Listener::On);
  l.got.clear();
  e(2);
  EXPECT_EQ(l.got, std::vector<int>({2, -2}));
}

TEST(EventTest, HandlersRemovingThemselvesOrOthersDuringARaiseSeeTheSnapshot) {
  Event<int> e;
  Listener a, b;
  a.source = b.source = &e;
  e.Add(&a, &Listener::OnceOnly);
  // The raise with 7 runs OnceOnly, then this lambda, which removes On just before its turn; On
  // still logs the second 7. On the next raise the Remove finds nothing and does no harm.
  e.Add(EventKey{&b, "drop a's other"}, [&](int) { e.Remove(&a, &Listener::On); });
  e.Add(&a, &Listener::On);
  e(7);
  EXPECT_EQ(a.got, std::vector<int>({7, 7})) << "removed during the raise, still called in it";
  a.got.clear();
  e(8);
  EXPECT_TRUE(a.got.empty());
  EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, LambdaKeysIdentifyHandlers) {
  Event<> e;
  int n = 0;
  int owner = 0;
  // Lambdas cannot be compared, so the key stands for them. With "x" removed, n ends at 10, not
  // 11.
  e.Add(EventKey{&owner, "x"}, [&] { ++n; });
  e.Add(EventKey{&owner, "y"}, [&] { n += 10; });
  e.Remove(EventKey{&owner, "x"});
  e();
  EXPECT_EQ(n, 10);
}

// Every way of subscribing an engine object: once it is freed, its handlers are never called
// (a call would touch freed memory, which AddressSanitizer reports) and they stop counting.
TEST(EventTest, FreedObjectSubscribersAreSkippedWhicheverFormAddedThem) {
  testing_support::TestWorld tw;
  Event<int> e;
  auto* l = GameObject::Create("l")->AddComponent<ObjectListener>();
  e.Add(l, &ObjectListener::On);
  e.Add(EventKey{l, "lambda"}, [l](int v) { l->On(v); });
  e.Add(l, "named", [l](int v) { l->On(v); });
  e(1);
  EXPECT_EQ(l->calls, 3);
  Destroy(l->gameObject());
  e(2);
  EXPECT_EQ(l->calls, 6) << "a dying subscriber is still called until it is freed";
  tw.Step();
  // From here `l` points to freed memory, so the checks read the event alone.
  EXPECT_EQ(e.Count(), 0u);
  e(3);
  EXPECT_TRUE(e.Empty());
}

}  // namespace
