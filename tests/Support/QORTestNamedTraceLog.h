#pragma once
// What the named traces hand over while a log lives.

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORIZviModelEventsTrace.h"

namespace QORTestSupport {

/// Stands for the event-trace component of another library, to which the named traces hand their messages:
/// while a log lives, the component is made by name and keeps each line in it.
class NamedTraceLog {
 public:
  NamedTraceLog() : previous_(Current()), registration_(Register()) { Current() = this; }
  ~NamedTraceLog() { Current() = previous_; }
  NamedTraceLog(const NamedTraceLog&) = delete;
  NamedTraceLog& operator=(const NamedTraceLog&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Holds(const std::string& piece) const {
    for (const std::string& line : lines_)
      if (line.find(piece) != std::string::npos) return true;
    return false;
  }
  void Clear() { lines_.clear(); }

 private:
  class Component : public QORIZviModelEventsTrace {
    QOR_CLASS(Component);

   public:
    HRESULT SetTraceName(const char*) override { return S_OK; }
    HRESULT TraceMessage(const void* format, va_list arguments, int) override {
      char text[512];
      std::vsnprintf(text, sizeof text, static_cast<const char*>(format), arguments);
      if (NamedTraceLog* log = Current()) log->lines_.emplace_back(text);
      return S_OK;
    }
  };

  static NamedTraceLog*& Current() {
    static NamedTraceLog* current = nullptr;
    return current;
  }
  static QORMetaClass& Meta() {
    static QORMetaClass meta{"QOREZvrModelEventsTrace"};
    return meta;
  }
  static QORRegistration Register() {
    return QORRegistrar<Component>(Meta()).Creatable().Answers<QORIZviModelEventsTrace>();
  }

  NamedTraceLog* previous_;
  QORRegistration registration_;
  std::vector<std::string> lines_;
};

inline const QORMetaClass* NamedTraceLog::Component::MetaObject() { return &Meta(); }

}  // namespace QORTestSupport
