/*
 * Reads the command line from left to right into an Options value and reports a problem as text in
 * the result instead of printing or exiting. A bad or missing value, or an unknown option, ends
 * the parse at once, leaving the options only partly filled, so callers must look at the error
 * first. Conflicts between options are checked after the loop, which makes their order on the
 * command line irrelevant. The help text is kept here too, next to the options it describes.
 */
#include "app/options.h"

#include <charconv>

namespace app {
namespace {

// Accepts a whole decimal number and nothing around it: "12x" stops before the x, and empty text,
// a leading space, a leading + or a value too big for long all fail. A minus sign is accepted, so
// callers check the range themselves.
bool ParseNumber(const std::string& text, long& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions r;
  Options& o = r.options;
  // Holds the latest such option, so the message after the loop can name it.
  std::string autoplayOnly;  // an option that means something only to the automatic player
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as it stands, even if it starts with dashes, and moves i past it so
    // the loop does not read it as an option. `a` keeps referring to the option's own name. On
    // null the error is already set and the caller just returns.
    auto value = [&](const char* name) -> const std::string* {
      if (i + 1 >= args.size()) {
        r.error = std::string(name) + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      const std::string* v = value("--frames");
      long n = 0;
      if (!v) return r;
      // Zero is allowed and differs from leaving the option out: main then runs no frames in its
      // loop, whereas without a count it has no frame limit.
      if (!ParseNumber(*v, n) || n < 0) {
        r.error = "--frames needs a whole number of frames, not \"" + *v + "\"";
        return r;
      }
      o.frames = n;
    } else if (a == "--screenshot") {
      const std::string* v = value("--screenshot");
      if (!v) return r;
      o.screenshot = *v;
    } else if (a == "--data-dir") {
      const std::string* v = value("--data-dir");
      if (!v) return r;
      o.dataFolder = *v;
    } else if (a == "--assets") {
      const std::string* v = value("--assets");
      if (!v) return r;
      o.assetsFolder = *v;
    } else if (a == "--width" || a == "--height") {
      const std::string* v = value(a.c_str());
      long n = 0;
      if (!v) return r;
      // The upper bound also guarantees that the cast to int below loses nothing.
      if (!ParseNumber(*v, n) || n < 64 || n > 8192) {
        r.error = a + " needs a size in pixels between 64 and 8192, not \"" + *v + "\"";
        return r;
      }
      (a == "--width" ? o.width : o.height) = static_cast<int>(n);
      // Records that a size was asked for, even one equal to the default, because the replay check
      // below cannot tell that from the numbers.
      o.sizeGiven = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--skill") {
      const std::string* v = value("--skill");
      if (!v) return r;
      auto skill = autoplay::SkillNamed(*v);
      if (!skill) {
        r.error = "--skill is perfect or careless, not \"" + *v + "\"";
        return r;
      }
      o.skill = *skill;
      autoplayOnly = "--skill";
    } else if (a == "--levels" || a == "--seed") {
      const std::string* v = value(a.c_str());
      long n = 0;
      if (!v) return r;
      // Levels start at 1, while a seed may be 0. Negative numbers are refused before the cast to
      // unsigned, which would turn -1 into a huge seed.
      if (!ParseNumber(*v, n) || n < (a == "--levels" ? 1 : 0)) {
        r.error = a + (a == "--levels" ? " needs a number of levels of at least 1" : " needs a whole number") +
                  ", not \"" + *v + "\"";
        return r;
      }
      if (a == "--levels")
        o.levels = n;
      else
        o.seed = static_cast<uint64_t>(n);
      autoplayOnly = a;
    } else if (a == "--input-script") {
      const std::string* v = value("--input-script");
      if (!v) return r;
      o.inputScript = *v;
    } else if (a == "--record" || a == "--replay") {
      const std::string* v = value(a.c_str());
      if (!v) return r;
      (a == "--record" ? o.record : o.replay) = *v;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--check-content") {
      o.checkContent = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing carries on after this, so "--help --bogus" ends in the error, which main tests
      // before it prints the help.
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else {
      r.error = "unknown option \"" + a + "\" (see --help)";
      return r;
    }
  }
  // Checked only now because --autoplay may follow the option that needs it: "--levels 3
  // --autoplay" is fine, "--levels 3" alone is not.
  if (!autoplayOnly.empty() && !o.autoplay) r.error = autoplayOnly + " sets up the automatic player; add --autoplay";
  if (o.autoplay && !o.inputScript.empty())
    r.error = "--autoplay and --input-script both drive the pointer; choose one";
  // Each check here overwrites the error before it, so with several conflicts the last one is
  // reported: --replay with both --demo and --width complains about the size.
  if (!o.replay.empty()) {
    // The recording decides all of these.
    if (!o.record.empty()) r.error = "--replay plays a recording back and makes none; drop --record";
    if (o.autoplay || !o.inputScript.empty())
      r.error = "--replay takes the input from the recording; drop --autoplay and --input-script";
    if (o.demo) r.error = "--replay starts what the recording started; drop --demo";
    if (o.sizeGiven) r.error = "--replay uses the recording's window size; drop --width and --height";
  }
  return r;
}

// Plain text that is not built from Options: a new option, or a changed default or limit, has to
// be edited here by hand as well.
std::string HelpText() {
  return R"(barber: a casual barber game for portrait screens

usage: barber [options]
  --headless            no window: render off screen (SDL's offscreen driver, software renderer)
  --frames N            stop after N frames
  --screenshot FILE     write the last frame as a PNG
  --data-dir DIR        where saves, the log and analytics go (default: ~/.local/share/barber)
  --assets DIR          the assets folder (default: the source tree's assets/)
  --autoplay            an automatic player plays the game by itself, from what is on the screen,
                        through pointer input only; one line per level and a summary on stdout;
                        it stops with status 1 when the game makes no progress for a minute
    --skill perfect|careless   how well it plays (default perfect)
    --levels N          stop after N levels (default: play on; with --frames, whichever comes first)
    --seed S            its own dice: which offers it takes, what it buys (default 1)
  --input-script FILE   play the timed pointer actions of FILE through the real input path
                        (lines: <frame|+N> <down|move|up|tap> <x> <y> [mouse|finger], x and y
                        as fractions of the window from its top left)
  --record FILE         record this session into FILE (default: the data folder's recordings/
                        session.rec, keeping the last 5 sessions)
  --replay FILE         play the session recorded in FILE back, exactly, and stop where it ended
                        (with a window at the recorded speed, --headless as fast as possible)
  --demo                show the engine's demo scene instead of the game
  --check-content       validate every asset, print one line per fault, exit non-zero on any
  --width W --height H  window size in pixels (default 540 x 960)
  --help                this text
  --version             the program's version
)";
}

}  // namespace app
