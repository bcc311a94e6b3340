// Handlers of the fault signals: the program's handler runs on an alternate stack (a stack
// overflow can raise SIGSEGV too), then the process ends instead of returning into the fault.
#include <signal.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "platform/win16/crt.h"

namespace {

std::array<crt::SignalHandler, NSIG> program_handlers{};

void ensure_alternate_stack() {
    static bool done = false;
    if (done) return;
    done = true;
    static std::unique_ptr<char[]> stack(new char[1 << 16]);
    stack_t ss{};
    ss.ss_sp = stack.get();
    ss.ss_size = 1 << 16;
    ::sigaltstack(&ss, nullptr);
}

void fault_trampoline(int sig) {
    crt::SignalHandler handler = program_handlers[size_t(sig)];
    if (handler) handler(sig);
    std::_Exit(0);
}

bool is_fault(int sig) { return sig == SIGFPE || sig == SIGSEGV; }

}  // namespace

namespace crt {

SignalHandler signal(int sig, SignalHandler handler) {
    if (!is_fault(sig)) return ::signal(sig, handler);
    // The handler the program had installed, which the trampoline stands for.
    const SignalHandler previous = program_handlers[size_t(sig)];
    if (handler == SIG_DFL || handler == SIG_IGN) {
        SignalHandler old = ::signal(sig, handler);
        if (old == SIG_ERR) return SIG_ERR;
        program_handlers[size_t(sig)] = nullptr;
        return previous ? previous : old;
    }
    ensure_alternate_stack();
    struct sigaction action {};
    action.sa_handler = fault_trampoline;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    struct sigaction old {};
    if (::sigaction(sig, &action, &old) != 0) return SIG_ERR;
    program_handlers[size_t(sig)] = handler;
    if (previous) return previous;
    return (old.sa_flags & SA_SIGINFO) ? SIG_DFL : old.sa_handler;
}

}  // namespace crt
