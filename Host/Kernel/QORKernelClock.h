#pragma once
// What the geometric kernel's own work costs a thread: the CPU time spent inside the host's guarded calls
// into the kernel, summed over the outermost of them, so that a call nested in another counts once, and
// within that time, accounts of what it went to. The kernel's own operation (a boolean's build, a sweep's
// construction, a fillet's build: what a program calling the kernel directly would run too) is one
// account; copies of geometry, wrapping results into cells and mapping their history are others, and
// whatever else a guarded call does is the rest. The kernel's freeing of a result's shapes, when the host lets
// go of them, is the kernel's own work wherever it happens, inside a guarded call or not. It runs only when the
// variable QOR_KERNEL_CLOCK is set, read once a process; without it a guarded call costs one test of a cached flag.

/// The thread's account of its time inside the kernel.
class QORKernelClock {
 public:
  /// What a moment inside a guarded call goes to.
  enum class Work { Own, Copy, Wrap, History, Rest };
  static constexpr int kWorks = 5;

  /// Whether the accumulator runs in this process.
  static bool On() {
    static const bool on = Switch();
    return on;
  }
  /// The CPU seconds this thread spent inside the kernel since it started or since the last `Reset`.
  static double Seconds();
  /// The part of them that went to `work`; the accounts of all works add up to `Seconds`.
  static double Seconds(Work work);
  /// The outermost guarded calls this thread made since then.
  static long Calls();
  /// The readings of the thread's CPU time that the accounts took since then: a call's start and end, each
  /// change of work inside a call and each freeing.
  static long Readings();
  static void Reset();

  /// Counts the time from its construction to its destruction, once the outermost span of the thread ends.
  class Span {
   public:
    Span() { Enter(); }
    ~Span() { Leave(); }
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;
  };

  /// Charges the time from its construction to its destruction to `work`, but for what a part nested in it
  /// charges to another; outside a span, or without the switch, it charges nothing.
  class Part {
   public:
    explicit Part(Work work) : outer_(On() ? ChargeTo(work) : work) {}
    ~Part() {
      if (On()) ChargeTo(outer_);
    }
    /// Charges the time from now on to `work`, until the part ends or changes again: where one work follows
    /// another with nothing between them, one reading of the clock ends the first and starts the next.
    void Then(Work work) {
      if (On()) ChargeTo(work);
    }
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

   private:
    Work outer_;
  };

  /// Charges the time from its construction to its destruction to the kernel's own work, inside a span or
  /// not: the kernel freeing what the host let go of. Outside a span, that time joins the thread's time inside
  /// the kernel without counting a call. Nested in another freeing, or without the switch, it does nothing.
  class Freeing {
   public:
    Freeing() : charging_(On() && StartFreeing(outer_)) {}
    ~Freeing() {
      if (charging_) EndFreeing(outer_);
    }
    Freeing(const Freeing&) = delete;
    Freeing& operator=(const Freeing&) = delete;

   private:
    Work outer_ = Work::Rest;
    bool charging_;
  };

 private:
  static bool Switch();
  static void Enter();
  static void Leave();
  /// Charges the time since the last change to the work that ran, and runs `work` from now: the work that ran.
  static Work ChargeTo(Work work);
  /// Starts charging the kernel's own work, noting in `outer` the work that ran; false inside another freeing.
  static bool StartFreeing(Work& outer);
  static void EndFreeing(Work outer);
};
