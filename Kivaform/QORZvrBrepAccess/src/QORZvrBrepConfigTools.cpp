#include "Kivaform/QORZvrBrepAccess/QORZvrBrepConfigTools.h"

#include <array>

#include "Host/Modeler/QORMfBRepVersions.h"

namespace {

struct NamedVersion {
  double version;
  const wchar_t* suffix;
};

// The level-0 versions come first, in this order, so that a name finds the oldest of them. The version
// of level 7 ("KVL29") exists only under a host switch that this host does not have; it stays out of the
// table.
constexpr std::array<NamedVersion, 9> kVersions{{
    {MFBRepVersion_KVL2, L"KVL2"},
    {MFBRepVersion_KVL3, L"KVL3"},
    {MFBRepVersion_KVL3_SP2, L"KVL3_SP2"},
    {MFBRepVersion_KVL9, L"KVL9"},
    {MFBRepVersion_KVL11, L"KVL11"},
    {MFBRepVersion_KVL13, L"KVL13"},
    {MFBRepVersion_KVL13_GA, L"KVL13_GA"},
    {MFBRepVersion_KVL14, L"KVL14"},
    {MFBRepVersion_KVL15, L"KVL15"},
}};

}  // namespace

HRESULT QORZvrBrepConfigTools::GetNameFromBRepVersion(double version, const QORUnicodeString& prefix,
                                                      QORUnicodeString& name) {
  name = QORUnicodeString();
  for (const NamedVersion& named : kVersions) {
    if (named.version != version) continue;
    name = prefix + QORUnicodeString(named.suffix);
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QORZvrBrepConfigTools::GetBRepVersionFromName(QORUnicodeString prefix, QORUnicodeString name, double& version) {
  version = MFBRepVersion_UNKNOWN;
  for (const NamedVersion& named : kVersions) {
    if (prefix + QORUnicodeString(named.suffix) != name) continue;
    version = named.version;
    return S_OK;
  }
  return E_FAIL;
}
