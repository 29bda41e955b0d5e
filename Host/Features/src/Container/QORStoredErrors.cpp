// The registry of storage classes of errors that features hold, and their lookup.

#include "Host/Features/QORStoredErrors.h"

#include <map>

#include "Host/Runtime/QORMetaClass.h"

namespace {

std::map<std::string, QORStoredErrorClass>& Storages() {
  static std::map<std::string, QORStoredErrorClass> storages;
  return storages;
}

}  // namespace

QORStoredErrors::Registration::Registration(const char* className, QORStoredErrorClass storage)
    : className_(className ? className : "") {
  if (!className_.empty()) Storages()[className_] = storage;
}

QORStoredErrors::Registration::~Registration() {
  if (!className_.empty()) Storages().erase(className_);
}

std::string QORStoredErrors::StorageClassOf(const QORError& error) {
  for (const QORMetaClass* meta = error.GetMetaObject(); meta; meta = meta->GetBase())
    if (Find(meta->GetName())) return meta->GetName();
  return {};
}

const QORStoredErrorClass* QORStoredErrors::Find(const std::string& className) {
  const auto found = Storages().find(className);
  return found != Storages().end() && found->second.write && found->second.make ? &found->second : nullptr;
}
