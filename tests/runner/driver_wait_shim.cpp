// Preloaded into the window's game by a test: SDL's renderer set-up waits for good, as a GL
// driver's thread pool does for a thread the system refused, woken by signals and waiting on.
// It first opens a path of its own, which the test holds the program at to know it is here.
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

extern "C" void* SDL_CreateRenderer(void*, int, unsigned) {
  if (const int fd = open("/tesari-driver-wait", O_RDONLY | O_CLOEXEC); fd >= 0) close(fd);
  static pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
  static pthread_cond_t never = PTHREAD_COND_INITIALIZER;
  pthread_mutex_lock(&mutex);
  for (;;) pthread_cond_wait(&never, &mutex);
}
