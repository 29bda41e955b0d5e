// Helpers for test programs: full names of files under the test-input directory, lines appended to a text
// file, and options read from a command line.

#include "Kivaform/QORZvrDbgTools/QORZvrBasicInfraTools.h"

#include <fstream>
#include <string>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORFilePath.h"

namespace {

// Accepts a drive path such as C:\a or a name that starts with two backslashes. The size test
// comes first because compare throws when its start lies beyond the end of the text. Forward
// slashes don't count, so C:/a is not full.
bool IsFull(const std::string& name) {
  return (name.size() >= 3 && name.compare(1, 2, ":\\") == 0) || name.rfind("\\\\", 0) == 0;
}

std::string Dashed(const QORUnicodeString& option) { return "-" + option.ConvertToChar(); }

}  // namespace

HRESULT QORZvrBasicInfraTools::GetSlashChar(QORUnicodeString& slash) {
  slash = QORUnicodeString(L"\\");
  return S_OK;
}

// Tests the name as it stands, without the slash conversion of GetFullName: C:/a gives 0 here, yet
// is taken as full there.
HRESULT QORZvrBasicInfraTools::IsFullName(QORUnicodeString& name, unsigned char& isFull) {
  isFull = IsFull(name.ConvertToChar()) ? 1 : 0;
  return S_OK;
}

HRESULT QORZvrBasicInfraTools::GetFullName(QORUnicodeString& name, QORUnicodeString& fullName) {
  std::string text = name.ConvertToChar();
  // Has to come before the test below, which knows backslashes only.
  for (char& character : text)
    if (character == '/') character = '\\';
  if (IsFull(text)) {
    fullName = QORUnicodeString(text.c_str());
    return S_OK;
  }
  const char* directory = QORGetEnv("PWB_OXQ_IN");
  const std::string root = std::string(directory ? directory : "") + "\\";
  QORString path;
  QORMakePath(root.c_str(), text.c_str(), path);
  fullName = QORUnicodeString(path);
  return S_OK;
}

HRESULT QORZvrBasicInfraTools::AppendTextFile(QORUnicodeString& fileName, const QORListValQORUnicodeString& lines) {
  QORUnicodeString fullName;
  if (FAILED(GetFullName(fileName, fullName)) || fullName.IsEmpty()) {
    QORSysBftier(1, "QORZvrBasicInfraTools::AppendTextFile", 0);
    return E_FAIL;
  }
  // With no lines to add, the file is neither created nor opened.
  if (lines.IsEmpty()) return S_OK;
  // Binary mode keeps the explicit line ends as written; in text mode Windows would turn each
  // "\r\n" into "\r\r\n".
  std::ofstream file(fullName.ConvertToChar(), std::ios::app | std::ios::binary);
  if (!file) return E_FAIL;
  for (const QORUnicodeString& line : lines) file << line.ConvertToChar() << "\r\n";
  // Forces buffered text out before the state is tested, so that a failed write is reported.
  file.flush();
  return file ? S_OK : E_FAIL;
}

// The result is in present, as the return value is S_OK either way. The whole argument has to
// match: the option "o" is found as -o but not as -out.
HRESULT QORZvrBasicInfraTools::GetOption(int argc, char** argv, const QORUnicodeString& option, int& present) {
  present = 0;
  const std::string wanted = Dashed(option);
  for (int index = 0; index < argc && argv; ++index)
    if (argv[index] && wanted == argv[index]) present = 1;
  return S_OK;
}

HRESULT QORZvrBasicInfraTools::GetString(int argc, char** argv, const QORUnicodeString& option,
                                         QORUnicodeString& value) {
  const std::string wanted = Dashed(option);
  for (int index = 0; index < argc && argv; ++index) {
    if (!argv[index] || wanted != argv[index]) continue;
    // The first match wins, and the next argument is taken even if it starts with a dash. An
    // option at the very end gives an empty value and still succeeds; if the option is absent, the
    // value is left untouched.
    value = index + 1 < argc && argv[index + 1] ? QORUnicodeString(argv[index + 1]) : QORUnicodeString();
    return S_OK;
  }
  QORSysBftier(100, "QORZvrBasicInfraTools::GetString", 0);
  return E_FAIL;
}
