#pragma once
// Message catalogs: text files that ship with each library, found by catalog name. A catalog file holds
// lines `Key = "Text";` where the text may name text parameters /p1 to /p9; '#' starts a comment.

#include <string>

#include "Host/Runtime/QORString.h"

class QORMsgCatalog {
 public:
  /// The text of `key` in `catalog` with its parameters put in; `defaultText` when the key is not found.
  static QORUnicodeString BuildMessage(const char* catalog, const char* key, const QORUnicodeString* parameters,
                                       int count, const QORUnicodeString& defaultText);
  /// 1 and the raw text when the catalog holds the key.
  static int Lookup(const char* catalog, const char* key, QORUnicodeString& text);
  /// Puts /p1 ... /p9 in place; a parameter not given reads as empty.
  static QORUnicodeString Substitute(const QORUnicodeString& text, const QORUnicodeString* parameters, int count);
  /// Adds a directory searched, with its sub-directories, for <catalog>.msg files.
  static void AddSearchRoot(const std::string& directory);
  /// Adds the catalog directory that ships beside the library holding `address`.
  static void AddRootBesideLibrary(const void* address, const char* library);
};
