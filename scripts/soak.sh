#!/usr/bin/env bash
# The automatic player's soak (not part of CI):
#   1. 200 levels (SOAK_LEVELS) headless under the debug build (AddressSanitizer + UBSan), with the
#      program's resident memory printed every 20 levels; any sanitizer report fails it;
#   2. SOAK_KILLS rounds (default 20) of autoplay killed with kill -9 at a random moment (up to
#      SOAK_KILL_AFTER seconds, default 45, so levels finish between kills) and
#      started again on the same data folder; after every kill the store must pass SQLite's
#      integrity check, and no finished level or earned money may be lost (money may only go
#      down by what the player spent in the barbershop in that round).
# Needs the sqlite3 command line (scripts/install-deps.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${SOAK_LEVELS:-200}
kills=${SOAK_KILLS:-20}
kill_after=${SOAK_KILL_AFTER:-45}  # the latest moment of a kill, in seconds after the start
cmake --preset debug > /dev/null
cmake --build --preset debug -j 4 --target barber > /dev/null
program=build/debug/app/barber
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
if [ "$levels" -gt 0 ]; then  # SOAK_LEVELS=0: the kills only
  echo "== $levels levels under the sanitizers"
  out="$work/soak.out"
  "$program" --headless --autoplay --levels "$levels" --data-dir "$work/soak" > "$out" 2>&1 &
  pid=$!
  next=20
  while kill -0 "$pid" 2> /dev/null; do
    done_levels=$(grep -c '^level ' "$out" || true)
    if [ "$done_levels" -ge "$next" ]; then
      rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2> /dev/null || true)
      [ -n "$rss" ] && echo "after $done_levels levels: resident $((rss / 1024)) MB"
      next=$((next + 20))
    fi
    sleep 0.5
  done
  status=0
  wait "$pid" || status=$?
  grep -E '^(summary|time by screen)' "$out" || true
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$out"; then
    grep -E -A20 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$out" | head -40
    echo "soak: a sanitizer report" >&2
    exit 1
  fi
  [ "$status" -eq 0 ] || { tail -20 "$out"; echo "soak: the player stopped with status $status" >&2; exit 1; }
fi

echo "== $kills kills with kill -9 during autoplay"
data="$work/killed"
saved() {  # field of the saved record, 0 before the first save
  local record
  record=$(sqlite3 "$data/store.sqlite" "SELECT value FROM prefs WHERE key = 'PlayerData'" 2> /dev/null || true)
  python3 -c 'import json,sys; t=sys.argv[1]; print(json.loads(t).get(sys.argv[2], 0) if t else 0)' "$record" "$1"
}
level=0
money=0
for round in $(seq 1 "$kills"); do
  "$program" --headless --autoplay --seed "$round" --data-dir "$data" > "$work/round.out" 2>&1 &
  pid=$!
  # Long enough, now and then, for a level or two to finish under the sanitizers before the kill.
  sleep "$(python3 -c "import random; print(round(random.uniform(2, $kill_after), 2))")"
  kill -9 "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  check=$(sqlite3 "$data/store.sqlite" 'PRAGMA integrity_check' 2>&1 || true)
  [ "$check" = ok ] || { echo "round $round: integrity check: $check" >&2; exit 1; }
  now_level=$(saved level)
  now_money=$(saved money)
  finished=$(grep -c '^level ' "$work/round.out" || true)
  spent=$(grep -c '^autoplay: buys' "$work/round.out" || true)
  echo "round $round: $finished levels finished, saved level $now_level money $now_money, integrity ok"
  [ "$now_level" -ge $((level + finished)) ] || { echo "round $round: a finished level was lost" >&2; exit 1; }
  if [ "$spent" -eq 0 ] && [ "$now_money" -lt "$money" ]; then
    echo "round $round: money went from $money to $now_money without a purchase" >&2
    exit 1
  fi
  level=$now_level
  money=$now_money
done
echo "soak: passed"
