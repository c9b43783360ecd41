// confine [--nolinks] [--fsize BYTES] PROGRAM ARGS...: runs PROGRAM in a
// world harder on files than a plain folder, to see how the saves hold up:
//
//   --nolinks      no hard link can be made (link and linkat fail with EPERM,
//                  as on a folder of a file system without hard links)
//   --fsize BYTES  no file may grow beyond BYTES: a write past them kills the
//                  program (SIGXFSZ), as a kill in the middle of writing would
//
// Exits 2 when the world cannot be set up.
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool forbidlinks() {
    const sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
    };
    sock_fprog prog{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), const_cast<sock_filter*>(filter)};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &prog) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    int at = 1;
    for (; at < argc && argv[at][0] == '-'; ++at) {
        if (std::strcmp(argv[at], "--nolinks") == 0) {
            if (!forbidlinks()) {
                std::perror("confine: no seccomp filter");
                return 2;
            }
        } else if (std::strcmp(argv[at], "--fsize") == 0 && at + 1 < argc) {
            rlimit r{};
            r.rlim_cur = r.rlim_max = std::strtoull(argv[++at], nullptr, 10);
            if (setrlimit(RLIMIT_FSIZE, &r) != 0) {
                std::perror("confine: no file size limit");
                return 2;
            }
        } else {
            std::fprintf(stderr, "confine: unknown option %s\n", argv[at]);
            return 2;
        }
    }
    if (at >= argc) {
        std::fprintf(stderr, "usage: confine [--nolinks] [--fsize BYTES] PROGRAM ARGS...\n");
        return 2;
    }
    execv(argv[at], argv + at);
    std::perror(argv[at]);
    return 2;
}
