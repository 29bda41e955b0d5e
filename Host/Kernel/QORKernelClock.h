#pragma once
// What the geometric kernel's own work costs a thread: the CPU time spent inside the host's guarded calls
// into the kernel, summed over the outermost of them, so that a call nested in another counts once. It
// runs only when the variable QOR_KERNEL_CLOCK is set, read once a process; without it a guarded call costs
// one test of a cached flag. Work the host does inside an operator's guard, such as wrapping its result
// into cells, counts as the kernel's.

/// The thread's account of its time inside the kernel.
class QORKernelClock {
 public:
  /// Whether the accumulator runs in this process.
  static bool On() {
    static const bool on = Switch();
    return on;
  }
  /// The CPU seconds this thread spent inside the kernel since it started or since the last `Reset`.
  static double Seconds();
  /// The outermost guarded calls this thread made since then.
  static long Calls();
  static void Reset();
  /// This thread's CPU seconds when the accumulator runs, 0 when it does not: the difference of two readings
  /// is the CPU time between them, or 0.
  static double Now();

  /// Counts the time from its construction to its destruction, once the outermost span of the thread ends.
  class Span {
   public:
    Span() { Enter(); }
    ~Span() { Leave(); }
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;
  };

 private:
  static bool Switch();
  static void Enter();
  static void Leave();
};
