// pellowind-convert.js under node: standard input, output and error as raw bytes on the process's
// own file descriptors. Emscripten's terminal device would decode input as UTF-8 in 256-byte
// chunks (a character split across two chunks becoming U+FFFD) and write output line by line as
// decoded text; the program reads and writes bytes, as on the desktop.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  var nodeFs = require('fs');
  // Node's error codes as emscripten's errno values (WASI's numbering); anything else is EIO.
  var errnos = { EPIPE: 64, ENOSPC: 51, EBADF: 8, EIO: 29 };
  // Waits a little without spinning, for a descriptor that is not ready (EAGAIN).
  var pause = new Int32Array(new SharedArrayBuffer(4));
  function retrying(operation) {
    for (;;) {
      try {
        return operation();
      } catch (e) {
        if (e.code === 'EAGAIN') {
          Atomics.wait(pause, 0, 0, 10);
          continue;
        }
        if (e.code === 'EOF')
          return 0;
        throw new FS.ErrnoError(errnos[e.code] || errnos.EIO);
      }
    }
  }
  TTY.stream_ops.read = function (stream, buffer, offset, length) {
    return retrying(function () {
      return nodeFs.readSync(0, buffer, offset, length, null);
    });
  };
  TTY.stream_ops.write = function (stream, buffer, offset, length) {
    var fd = stream.tty.ops === TTY.default_tty1_ops ? 2 : 1;
    var done = 0;
    while (done < length) {
      done += retrying(function () {
        return nodeFs.writeSync(fd, buffer, offset + done, length - done);
      });
    }
    return length;
  };
  // Node cannot tell whether input is waiting: say it is not, so that the program writes its
  // answers before every read, as it does at a terminal.
  TTY.stream_ops.poll = function (stream) {
    return stream.tty.ops === TTY.default_tty_ops && stream.fd === 0 ? 4 /* POLLOUT */ : 5;
  };
});
