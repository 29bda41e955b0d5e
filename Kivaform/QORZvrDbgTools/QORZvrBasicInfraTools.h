#pragma once
// Helpers for test programs: full names of files under the test-input directory, appending lines to a text
// file, and options read from a command line. The path separator is the backslash.

#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"

class QORZvrBasicInfraTools {
 public:
  QORZvrBasicInfraTools() = delete;

  /// Sets one backslash.
  static HRESULT GetSlashChar(QORUnicodeString& slash);
  /// Full: ":\" at the second character (a drive), or a start with two backslashes.
  static HRESULT IsFullName(QORUnicodeString& name, unsigned char& isFull);
  /// The name with "/" turned into "\"; a name that is not full goes under the directory of `PWB_OXQ_IN`.
  static HRESULT GetFullName(QORUnicodeString& name, QORUnicodeString& fullName);
  /// Appends each line and a carriage return and line feed to the file of that full name.
  static HRESULT AppendTextFile(QORUnicodeString& fileName, const QORListValQORUnicodeString& lines);
  /// `present` 1 when an argument is "-" and the option, exactly.
  static HRESULT GetOption(int argc, char** argv, const QORUnicodeString& option, int& present);
  /// The argument after the first one that is "-" and the option; E_FAIL when none is.
  static HRESULT GetString(int argc, char** argv, const QORUnicodeString& option, QORUnicodeString& value);
};
