#pragma once
// Child processes for the store's crash tests: run a piece of the program in a forked child, end
// it at its Nth change to the store's files (engine/store/fault_injection.h), and look at what the
// next start finds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "engine/store/fault_injection.h"

namespace testing_support {

// The nobody account, which every Debian system has: permission tests that run as root drop to it.
inline constexpr uid_t kNobody = 65534;

struct ChildResult {
  bool killedByPlan = false;  // ended by the fault plan at its Nth change
  int exitStatus = -1;        // when it ended by itself; -1 when it was signalled
};

// Runs `body` in a forked child, with `plan` set there first; the child exits with body's result.
inline ChildResult RunInChild(const std::function<int()>& body, engine::store_detail::FaultPlan plan = {},
                              bool asNobody = false) {
  std::fflush(nullptr);  // nothing buffered is written twice
  pid_t child = fork();
  if (child == 0) {
    if (asNobody && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(127);
    engine::store_detail::SetFaultPlan(plan);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  ChildResult result;
  if (WIFEXITED(status)) {
    result.exitStatus = WEXITSTATUS(status);
    result.killedByPlan = result.exitStatus == engine::store_detail::kKilledExitStatus;
  }
  return result;
}

// Runs `body` in a child ended at its 1st change, then in one ended at its 2nd, and so on, until a
// child runs to its end; `prepare` runs before each child and `check(n)` after each kill. Returns
// the number of changes the complete run made (0 when it never completed within `limit`).
inline int KillAtEveryChange(const std::function<void()>& prepare, const std::function<int()>& body,
                             const std::function<void(long n)>& check, long limit = 400) {
  using engine::store_detail::FaultPlan;
  for (long n = 1; n <= limit; ++n) {
    prepare();
    ChildResult result = RunInChild(body, FaultPlan{FaultPlan::Kind::Kill, n});
    if (!result.killedByPlan) {
      EXPECT_EQ(result.exitStatus, 0) << "the child failed on its own with the kill planned at change " << n;
      return static_cast<int>(n - 1);
    }
    check(n);
    if (::testing::Test::HasFatalFailure()) return 0;
  }
  ADD_FAILURE() << "the child never ran to its end within " << limit << " changes";
  return 0;
}

}  // namespace testing_support
