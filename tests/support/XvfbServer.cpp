/*
 * Starts a private Xvfb for the test run and points DISPLAY at it, then stops it and restores the
 * earlier value on the way down. The child reports its display number through a pipe, and reading
 * that line also makes SetUp wait until the server is ready.
 */
#include "tests/support/XvfbServer.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace engine::testing {

void XvfbServer::SetUp() {
  if (const char* display = std::getenv("DISPLAY")) previousDisplay_ = display;
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  pid_ = fork();
  ASSERT_GE(pid_, 0);
  if (pid_ == 0) {
    // The server goes when the test process goes, however it ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(pipeEnds[0]);
    const std::string fd = std::to_string(pipeEnds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent's copy of the write end has to be closed, or a child that fails to start would
  // never give end of file and the read below would block.
  close(pipeEnds[1]);
  // Xvfb writes its display number once it takes connections.
  std::string number;
  char c = 0;
  while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeEnds[0]);
  ASSERT_FALSE(number.empty()) << "Xvfb did not start (is the xvfb package installed?)";
  setenv("DISPLAY", (":" + number).c_str(), 1);
}

void XvfbServer::TearDown() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (previousDisplay_) {
    setenv("DISPLAY", previousDisplay_->c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

}  // namespace engine::testing
