#include "engine/physics/detail/ear_clipping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace engine::polygon::detail {
namespace {

using Triangle = std::array<int, 3>;

// The points of ring at the given indices, in order.
Ring Subring(const Ring& ring, const std::vector<int>& live) {
  Ring out;
  out.reserve(live.size());
  for (int i : live) out.push_back(ring[i]);
  return out;
}

// Can live[x] and live[y] be joined by a cut that runs inside the polygon the live indices make?
bool ValidDiagonal(const Ring& ring, const std::vector<int>& live, size_t x, size_t y, const Tolerance& tol) {
  size_t m = live.size();
  if ((x + 1) % m == y || (y + 1) % m == x) return false;
  Ring sub = Subring(ring, live);
  Point a = sub[x], b = sub[y];
  if (SamePoint(a, b, tol.length)) return false;
  return InCone(sub, x, b, tol.area) && InCone(sub, y, a, tol.area) && !CrossesRing(a, b, sub, tol) &&
         RingContains(sub, (a + b) * 0.5);
}

// Ear clipping of a counter-clockwise, weakly simple ring (holes joined in by cuts), after the
// manner of the well-known earcut: only reflex corners can spoil an ear, and when no ear is left
// the polygon is split along a valid diagonal and each part clipped on its own.
void TriangulateInto(const Ring& ring, std::vector<int> live, const Tolerance& tol, std::vector<Triangle>& out) {
  auto at = [&](size_t k) { return ring[live[k % live.size()]]; };
  auto turnAt = [&](size_t k) {
    size_t m = live.size();
    return Turn(at(k + m - 1), at(k), at(k + 1));
  };
  auto isEar = [&](size_t k) {
    size_t m = live.size();
    Point a = at(k + m - 1), b = at(k), c = at(k + 1);
    if (Turn(a, b, c) <= tol.area) return false;
    for (size_t j = 0; j < m; ++j) {
      if (j == k || j == (k + 1) % m || j == (k + m - 1) % m) continue;
      Point p = at(j);
      if (SamePoint(p, a, tol.length) || SamePoint(p, b, tol.length) || SamePoint(p, c, tol.length)) continue;
      if (turnAt(j) <= tol.area && InTriangle(p, a, b, c, tol.area)) return false;
    }
    return true;
  };
  auto clip = [&](size_t k, bool emit) {
    size_t m = live.size();
    if (emit) out.push_back({live[(k + m - 1) % m], live[k], live[(k + 1) % m]});
    live.erase(live.begin() + static_cast<long>(k));
  };

  size_t k = 0, failures = 0;
  while (live.size() > 3) {
    size_t m = live.size();
    k %= m;
    if (std::abs(turnAt(k)) <= tol.area) {  // collinear, repeated or a spike: no area to keep
      clip(k, false);
      failures = 0;
      k = k == 0 ? 0 : k - 1;
      continue;
    }
    if (isEar(k)) {
      clip(k, true);
      failures = 0;
      k = k == 0 ? 0 : k - 1;
      continue;
    }
    ++k;
    if (++failures < m) continue;
    // No ear anywhere: split along a diagonal and clip both parts.
    for (size_t x = 0; x < m; ++x) {
      for (size_t y = x + 2; y < m; ++y) {
        if (!ValidDiagonal(ring, live, x, y, tol)) continue;
        std::vector<int> first(live.begin() + static_cast<long>(x), live.begin() + static_cast<long>(y) + 1);
        std::vector<int> second(live.begin() + static_cast<long>(y), live.end());
        second.insert(second.end(), live.begin(), live.begin() + static_cast<long>(x) + 1);
        TriangulateInto(ring, std::move(first), tol, out);
        TriangulateInto(ring, std::move(second), tol, out);
        return;
      }
    }
    // Not even that: the outline crosses itself. Clip the widest convex corner so the loop ends.
    size_t best = m;
    double bestTurn = tol.area;
    for (size_t j = 0; j < m; ++j) {
      if (turnAt(j) > bestTurn) {
        bestTurn = turnAt(j);
        best = j;
      }
    }
    if (best == m) return;
    clip(best, true);
    failures = 0;
  }
  if (live.size() == 3 && turnAt(1) > tol.area) out.push_back({live[0], live[1], live[2]});
}

std::vector<Triangle> Triangulate(const Ring& ring, const Tolerance& tol) {
  std::vector<int> live(ring.size());
  for (size_t i = 0; i < live.size(); ++i) live[i] = static_cast<int>(i);
  std::vector<Triangle> triangles;
  TriangulateInto(ring, std::move(live), tol, triangles);
  return triangles;
}

bool PieceIsConvex(const std::vector<int>& piece, const Ring& ring, double areaTolerance) {
  size_t n = piece.size();
  for (size_t i = 0; i < n; ++i) {
    if (Turn(ring[piece[(i + n - 1) % n]], ring[piece[i]], ring[piece[(i + 1) % n]]) < -areaTolerance) return false;
  }
  return true;
}

// Hertel-Mehlhorn: glue neighbouring pieces across their shared edge while the result stays convex
// and small enough.
std::vector<std::vector<int>> MergePieces(const Ring& ring, const std::vector<Triangle>& triangles, int maxVertices,
                                          const Tolerance& tol) {
  std::vector<std::vector<int>> pieces;
  for (const Triangle& t : triangles) pieces.push_back({t[0], t[1], t[2]});
  std::vector<bool> alive(pieces.size(), true);
  auto key = [](int a, int b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
  };
  std::unordered_map<uint64_t, size_t> edgeOwner;  // directed edge a -> b: the piece it bounds
  for (size_t p = 0; p < pieces.size(); ++p) {
    for (size_t i = 0; i < 3; ++i) edgeOwner[key(pieces[p][i], pieces[p][(i + 1) % 3])] = p;
  }
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t p = 0; p < pieces.size(); ++p) {
      if (!alive[p]) continue;
      for (size_t i = 0; i < pieces[p].size(); ++i) {
        const std::vector<int>& piece = pieces[p];
        int a = piece[i], b = piece[(i + 1) % piece.size()];
        auto it = edgeOwner.find(key(b, a));
        if (it == edgeOwner.end() || it->second == p || !alive[it->second]) continue;
        size_t q = it->second;
        const std::vector<int>& other = pieces[q];
        if (static_cast<int>(piece.size() + other.size()) - 2 > maxVertices) continue;
        // piece from b round to a, then other from a round to b, without repeating a and b.
        std::vector<int> joined;
        for (size_t k = 0; k < piece.size(); ++k) joined.push_back(piece[(i + 1 + k) % piece.size()]);
        size_t start = static_cast<size_t>(std::find(other.begin(), other.end(), a) - other.begin());
        for (size_t k = 1; k + 1 < other.size(); ++k) joined.push_back(other[(start + k) % other.size()]);
        if (!PieceIsConvex(joined, ring, tol.area)) continue;
        edgeOwner.erase(key(a, b));
        edgeOwner.erase(key(b, a));
        for (size_t k = 0; k < other.size(); ++k) {
          auto e = edgeOwner.find(key(other[k], other[(k + 1) % other.size()]));
          if (e != edgeOwner.end()) e->second = p;
        }
        alive[q] = false;
        pieces[p] = std::move(joined);
        merged = true;
        i = static_cast<size_t>(-1);  // the piece changed: look at all its edges again
      }
    }
  }
  std::vector<std::vector<int>> out;
  for (size_t p = 0; p < pieces.size(); ++p) {
    if (alive[p]) out.push_back(std::move(pieces[p]));
  }
  return out;
}

}  // namespace

std::vector<std::vector<int>> ConvexPartition(const Ring& ring, int maxVertices, const Tolerance& tol) {
  return MergePieces(ring, Triangulate(ring, tol), maxVertices, tol);
}

}  // namespace engine::polygon::detail
