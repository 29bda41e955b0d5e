#pragma once
// Counts of live instances that constructors register by class name. A class may also register its record:
// the component that made it and how its live objects describe themselves, so that what stays in memory
// can be told apart; its objects are then followed one by one, and the listeners that a leak hunt installs
// hear of their creations and of the references taken and dropped on them.

#include <cstdint>
#include <string>
#include <vector>

class QORBaseUnknown;

/// What a live object says of itself: a label and a number, as a visualization tree names its root.
struct QORLeakDescription {
  std::string label;
  long value = 0;
  bool operator==(const QORLeakDescription&) const = default;
};

class QORLeakTracker {
 public:
  /// Fills the description of a live object of the class; false when the object has nothing to say.
  using Describer = bool (*)(const QORBaseUnknown* object, QORLeakDescription& description);
  /// Told each new object of a registered class, with the class's live count that includes it.
  using CreationListener = void (*)(const QORBaseUnknown* object, long count);
  /// Told an object's reference count before a reference is taken or dropped.
  using ReferenceListener = void (*)(const QORBaseUnknown* object, std::int32_t count);

  static void Add(const char* className);
  static void Remove(const char* className);
  static long LiveCount(const char* className);

  /// Registers the record of a class: its component and the description of its objects (none for a class
  /// whose objects say nothing). Only the first registration of a class counts.
  static void Register(const char* className, const char* component, Describer describe);
  /// The component a class registered with; empty for a class that did not register.
  static std::string ComponentOf(const char* className);
  /// Counts a new object of the class, follows it when the class registered and tells the creation
  /// listener.
  static void Created(const char* className, const QORBaseUnknown* object);
  /// The object of the class goes.
  static void Destroyed(const char* className, const QORBaseUnknown* object);
  /// Tells the reference listener the object's count as it stands.
  static void Referenced(const QORBaseUnknown* object, std::int32_t count);
  /// Installs a listener, or takes it away with null.
  static void SetCreationListener(CreationListener listener);
  static void SetReferenceListener(ReferenceListener listener);
  /// What the live objects of a registered class say of themselves, in the order they were made; those with
  /// nothing to say are left out.
  static std::vector<QORLeakDescription> DescribeLive(const char* className);
};
