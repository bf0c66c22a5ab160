// Unit tests under node see the environment ctest gives them (SDL's drivers, HOME): emscripten's
// getenv reads its own table, not the process's.
//
// Each test process also gets a temporary folder of its own, removed when it exits: getpid() is
// the same number in every emscripten process, so scratch folders named after it would collide
// between tests that ctest runs side by side.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var fs = require('fs');
  var os = require('os');
  var path = require('path');
  for (var name in process.env) ENV[name] = process.env[name];
  var scratch = fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), 'barber-node-'));
  ENV['TMPDIR'] = scratch;
  process.on('exit', function () {
    fs.rmSync(scratch, { recursive: true, force: true });
  });
});
