// The last token of a publication's full name, after which an import is named.

#include "Kivaform/QORMfImport/src/QORMfPublicationName.h"

#include <algorithm>
#include <string>

QORUnicodeString QORMfPublicationLastToken(const QORUnicodeString& name) {
  const std::wstring& text = name.Str();
  std::wstring last;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(L'!', start), text.size());
    if (end > start) last = text.substr(start, end - start);
    start = end + 1;
  }
  return QORUnicodeString(last);
}
