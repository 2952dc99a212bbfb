/* A file system that takes no flock, for the tests: a stand-in for the C library's flock that
 * fails on every descriptor of a file or folder under TESARI_FLOCK_FAILS_UNDER (an absolute path
 * as the kernel names it, links resolved), with the error number TESARI_FLOCK_ERRNO (ENOLCK when
 * unset), as NFS without local_lock does. Every other call goes on to the C library's.
 *
 * Built twice (tests/CMakeLists.txt): as a library the tests preload into the real programs
 * (LD_PRELOAD, no_flock.h), and into test programs that call the locks themselves. Plain C with
 * no sanitizer: a preloaded library loads before the sanitizer's run-time. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Whether fd's file lies under the folder (the folder itself included). */
static int Under(int fd, const char* folder) {
  char link[64], path[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, sizeof path - 1);
  if (n <= 0) return 0;
  path[n] = '\0';
  size_t length = strlen(folder);
  while (length > 1 && folder[length - 1] == '/') --length;
  return strncmp(path, folder, length) == 0 && (path[length] == '\0' || path[length] == '/');
}

int flock(int fd, int operation) {
  const char* folder = getenv("TESARI_FLOCK_FAILS_UNDER");
  if (folder && folder[0] == '/' && Under(fd, folder)) {
    const char* number = getenv("TESARI_FLOCK_ERRNO");
    errno = number && number[0] ? atoi(number) : ENOLCK;
    return -1;
  }
  int (*real)(int, int) = (int (*)(int, int))dlsym(RTLD_NEXT, "flock");
  if (!real) {
    errno = ENOSYS;
    return -1;
  }
  return real(fd, operation);
}
