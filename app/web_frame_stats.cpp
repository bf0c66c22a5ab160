/*
 * Collects frame times in a ring of kWindow samples and summarises them as one JSON object. The
 * frame count covers the whole run, the times only the window.
 */
#include "app/web_frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace app {

namespace {

// The nearest-rank percentile of sorted samples.
double Percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  // Ten samples at 0.95 give ceil(9.5) = 10, hence index 9; the clamp keeps the rank within 1 and
  // the sample count.
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

void WebFrameStats::Add(double milliseconds) {
  ++frames_;
  if (window_.size() < kWindow) {
    window_.push_back(milliseconds);
    return;
  }
  // next_ stays 0 until the window is full, so it points at the oldest sample.
  window_[next_] = milliseconds;
  next_ = (next_ + 1) % kWindow;
}

std::string WebFrameStats::ToJson() const {
  std::vector<double> sorted = window_;
  std::sort(sorted.begin(), sorted.end());
  const double mean = sorted.empty() ? 0 : std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
  char text[160];
  std::snprintf(text, sizeof text, R"({"frames":%ld,"meanMs":%.3f,"p50Ms":%.3f,"p95Ms":%.3f,"maxMs":%.3f})", frames_,
                mean, Percentile(sorted, 0.5), Percentile(sorted, 0.95), sorted.empty() ? 0.0 : sorted.back());
  return text;
}

}  // namespace app
