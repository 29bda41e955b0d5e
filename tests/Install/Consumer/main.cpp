// A program built against the installed package: it sees the headers, links the libraries, finds the
// host's catalog where the installation put it, and catches a host error.

#include <cstdio>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"

int main() {
  if (QORGetDictionaryCounts("QORHost").classes == 0 || QORGetDictionaryCounts("Kivaform").classes == 0) {
    std::puts("the libraries registered nothing");
    return 1;
  }
  QORUnicodeString text;
  if (QORMsgCatalog::Lookup("QORHostError", "NullHandle.Request", text) != 1) {
    std::puts("the host's catalog was not found");
    return 1;
  }
  std::printf("%s\n", text.ConvertToChar().c_str());
  try {
    QORBaseUnknown_var empty;
    empty->AddRef();
  } catch (const QORThrown& thrown) {
    std::printf("an empty handle threw %s\n", thrown->IsA());
    thrown.Flush();
    return 0;
  }
  return 1;
}
