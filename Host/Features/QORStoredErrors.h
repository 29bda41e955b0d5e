#pragma once
// What an error class keeps, in a saved document, of the errors that features hold in their attributes
// beyond their message: a feature container writes an error with the state its class writes, and reads it
// back into a new error of that class. An error of a class that registered nothing, nor any class it
// derives from, keeps its message alone and is read back as a plain host error.
//
//   const QORStoredErrors::Registration stored("QORMfErrUpdate", {WriteUpdateError, MakeUpdateError});

#include <string>

#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORError.h"

/// How one class stores its errors' state.
struct QORStoredErrorClass {
  /// Writes what the error holds beyond its message; the error is of the class or derives from it.
  void (*write)(const QORError& error, QORStreamWriter& out) = nullptr;
  /// A new error of the class holding what `write` wrote; `holder` is the feature that holds it. The message
  /// is given to it afterwards.
  QORError_var (*make)(QORStreamReader& in, const QORISpecObject_var& holder) = nullptr;
};

class QORStoredErrors {
 public:
  /// Registers a class's storage for as long as the registration lives (a library's, while it is loaded).
  class Registration {
   public:
    Registration(const char* className, QORStoredErrorClass storage);
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration();

   private:
    std::string className_;
  };

  /// The class whose storage serves an error: its own class or the nearest class it derives from that
  /// registered one; empty when none did.
  static std::string StorageClassOf(const QORError& error);
  /// The storage registered for the class; null when none is.
  static const QORStoredErrorClass* Find(const std::string& className);
};
