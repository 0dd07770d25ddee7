// Preloaded by scripts/startup-order.sh into a native start of the program: finds the code that
// start-up runs outside the start-up order list. The program's code from file offset
// FIRST_TOUCH_FROM on is made inaccessible before the program's own initialisers run; the first
// instruction that runs in each such page faults, and its address (as a file offset) goes to
// FIRST_TOUCH_OUT before the page is opened again. Valgrind misses what runs only at native
// pace (a reply that comes before the screen settles natively, after it under valgrind).
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

static unsigned long lo, hi, base, offset;
static int out = -1;

static void touched(int sig, siginfo_t* info, void* context)
{
    (void)context;
    unsigned long at = (unsigned long)info->si_addr;
    if (at < lo || at >= hi) {  // not ours: the default action, as without this library
        signal(sig, SIG_DFL);
        return;
    }
    mprotect((void*)(at & ~4095UL), 4096, PROT_READ | PROT_EXEC);
    char line[32];
    int n = snprintf(line, sizeof line, "%lx\n", at - base + offset);
    if (write(out, line, (size_t)n) != n) _exit(97);
}

__attribute__((constructor)) static void protect(void)
{
    const char* from = getenv("FIRST_TOUCH_FROM");
    const char* path = getenv("FIRST_TOUCH_OUT");
    if (!from || !path) return;
    unsetenv("LD_PRELOAD");  // not into the processes the program starts
    char exe[4096];
    ssize_t len = readlink("/proc/self/exe", exe, sizeof exe - 1);
    exe[len > 0 ? len : 0] = 0;
    FILE* maps = fopen("/proc/self/maps", "r");
    char line[8192];
    unsigned long first = strtoul(from, NULL, 0);
    while (maps && fgets(line, sizeof line, maps)) {
        unsigned long a, b, off;
        char perm[8], name[4096] = "";
        if (sscanf(line, "%lx-%lx %7s %lx %*s %*s %4095s", &a, &b, perm, &off, name) < 4) continue;
        if (strcmp(name, exe) != 0 || perm[2] != 'x') continue;
        base = a;
        offset = off;
        lo = a + (first > off ? ((first - off + 4095) & ~4095UL) : 0);
        hi = b;
    }
    if (maps) fclose(maps);
    out = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || lo >= hi) return;
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = touched;
    action.sa_flags = SA_SIGINFO;
    sigaction(SIGSEGV, &action, NULL);
    mprotect((void*)lo, hi - lo, PROT_NONE);
}
