// Live-instance counters by class name, and the records of the classes that follow their objects.

#include "Host/Runtime/QORLeakTracker.h"

#include <algorithm>
#include <atomic>
#include <map>

namespace {

/// The count of a class and, once it registered, what it told of itself and the objects it follows.
struct ClassRecord {
  std::atomic<long> live{0};
  bool registered = false;
  std::string component;
  QORLeakTracker::Describer describe = nullptr;
  std::vector<const QORBaseUnknown*> objects;
};

std::map<std::string, ClassRecord, std::less<>>& Records() {
  static auto* records = new std::map<std::string, ClassRecord, std::less<>>;
  return *records;
}

ClassRecord& RecordOf(const char* className) {
  const std::string_view name(className ? className : "");
  auto found = Records().find(name);
  if (found == Records().end()) found = Records().try_emplace(std::string(name)).first;
  return found->second;
}

const ClassRecord* FindRecord(const char* className) {
  const auto found = Records().find(std::string_view(className ? className : ""));
  return found == Records().end() ? nullptr : &found->second;
}

QORLeakTracker::CreationListener creationListener = nullptr;
QORLeakTracker::ReferenceListener referenceListener = nullptr;

}  // namespace

void QORLeakTracker::Add(const char* className) { ++RecordOf(className).live; }
void QORLeakTracker::Remove(const char* className) { --RecordOf(className).live; }
long QORLeakTracker::LiveCount(const char* className) {
  const ClassRecord* record = FindRecord(className);
  return record ? record->live.load() : 0;
}

void QORLeakTracker::Register(const char* className, const char* component, Describer describe) {
  ClassRecord& record = RecordOf(className);
  if (record.registered) return;
  record.registered = true;
  record.component = component ? component : "";
  record.describe = describe;
}

std::string QORLeakTracker::ComponentOf(const char* className) {
  const ClassRecord* record = FindRecord(className);
  return record ? record->component : std::string();
}

void QORLeakTracker::Created(const char* className, const QORBaseUnknown* object) {
  ClassRecord& record = RecordOf(className);
  const long count = ++record.live;
  if (record.registered) record.objects.push_back(object);
  if (creationListener) creationListener(object, count);
}

void QORLeakTracker::Destroyed(const char* className, const QORBaseUnknown* object) {
  ClassRecord& record = RecordOf(className);
  --record.live;
  const auto followed = std::find(record.objects.begin(), record.objects.end(), object);
  if (followed != record.objects.end()) record.objects.erase(followed);
}

void QORLeakTracker::Referenced(const QORBaseUnknown* object, std::int32_t count) {
  if (referenceListener) referenceListener(object, count);
}

void QORLeakTracker::SetCreationListener(CreationListener listener) { creationListener = listener; }
void QORLeakTracker::SetReferenceListener(ReferenceListener listener) { referenceListener = listener; }

std::vector<QORLeakDescription> QORLeakTracker::DescribeLive(const char* className) {
  std::vector<QORLeakDescription> described;
  const ClassRecord* record = FindRecord(className);
  if (!record || !record->describe) return described;
  for (const QORBaseUnknown* object : record->objects) {
    QORLeakDescription description;
    if (record->describe(object, description)) described.push_back(description);
  }
  return described;
}
