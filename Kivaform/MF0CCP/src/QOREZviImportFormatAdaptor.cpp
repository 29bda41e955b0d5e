// The import formats offered when elements of a part are pasted as imports: the default adaptor, which accepts
// every format, and the answers of 3D geometrical elements and of bodies, drawn from their children.

#include "Kivaform/MF0CCP/QOREZviImportFormatAdaptor.h"

#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/MF0CCP/MfCcpTrace.h"

// The base is a class of its own for those who derive from it; it extends nothing.
QOR_REGISTER(QOREZviImportFormatAdaptor);
QOR_REGISTER(QOREZviImportFormat3DGeoElem)
    .Kind(2)
    .Component("Kivaform")
    .Extends("GeometricalElement3D")
    .Answers<QORIZviImportFormat>();
QOR_REGISTER(QOREZviImportFormatBody)
    .Kind(2)
    .Component("Kivaform")
    .Extends("MechanicalTool", "HybridBody")
    .Answers<QORIZviImportFormat>();

namespace {

MfCcpTrace ZVccp("ZVccp");

/// Above any real number of formats, so that the first non-empty list is always shorter.
constexpr int kLongerThanAnyList = 100;

/// Whether bodies offer all their children's formats, as they did before the children were narrowed
/// down to those holding what the body exports. Read once.
bool OldBodyFormatComputation() {
  static const bool set = QORGetEnvValue("OldCCPBodyFormatComputation", nullptr) == 0;
  return set;
}

/// The feature itself when it is one of the children, else its nearest father that is; null when none.
QORISpecObject_var FindAncestorInList(const QORListValQORISpecObject_var& children, QORISpecObject_var feature) {
  while (feature) {
    if (children.Locate(feature)) return feature;
    feature = feature->GetFather();
  }
  return {};
}

/// The children that stand for what the body exports, in the order of the exported elements.
QORListValQORISpecObject_var RepresentativeChildren(const QORBaseUnknown_var& body,
                                                    const QORListValQORISpecObject_var& children) {
  const auto exports = As<QORIMechanicalExport>(body);
  if (!exports) return {};
  QORListValQORISpecObject_var representatives;
  QORListValQORBaseUnknown_var elements;
  if (!OldBodyFormatComputation()) exports->ListExportedElements(elements);
  for (const QORBaseUnknown_var& exported : elements)
    if (const auto child = FindAncestorInList(children, As<QORISpecObject>(exported))) representatives.Append(child);
  return representatives.Size() > 0 ? representatives : children;
}

QORZviImportFormatName FormatNameOf(const QORBaseUnknown_var& object, bool& read) {
  QORZviImportFormatName name = QORZviImportFormatNone;
  const auto data = As<QORZviImportFormatData>(object);
  read = data && SUCCEEDED(data->GetFormatName(name));
  return name;
}

bool HoldsFormat(const QORListValQORBaseUnknown_var& formats, QORZviImportFormatName name) {
  for (const QORBaseUnknown_var& format : formats) {
    bool read = false;
    if (FormatNameOf(format, read) == name && read) return true;
  }
  return false;
}

/// Appends the formats of the first shortest list that every other non-empty list also holds.
void AppendCommonFormats(const std::vector<QORListValQORBaseUnknown_var>& lists, QORListValQORBaseUnknown_var& out) {
  int shortest = -1;
  int shortestSize = kLongerThanAnyList;
  for (int index = 0; index < static_cast<int>(lists.size()); ++index) {
    const int size = lists[index].Size();
    if (size > 0 && size < shortestSize) shortestSize = size, shortest = index;
  }
  if (shortest < 0) return;
  for (const QORBaseUnknown_var& format : lists[shortest]) {
    bool read = false;
    const QORZviImportFormatName name = FormatNameOf(format, read);
    if (!read) continue;
    bool common = true;
    for (const auto& other : lists)
      if (other.Size() > 0 && !HoldsFormat(other, name)) common = false;
    if (common) out.Append(format);
  }
}

}  // namespace

HRESULT QOREZviImportFormatAdaptor::IsFormatAvailable(const QORZviImportFormatData&, unsigned char) { return S_OK; }

HRESULT QOREZviImportFormatAdaptor::GetAvailableFormats(QORListValQORBaseUnknown_var& formats) {
  const int before = formats.Size();
  const QORZviImportFormatData_var format(new QORZviImportFormatData());
  if (SUCCEEDED(format->SetFormatData(QORZviImportFormatDefault, 0))) formats.Append(format);
  return formats.Size() > before ? S_OK : E_FAIL;
}

HRESULT QOREZviImportFormat3DGeoElem::GetAvailableFormats(QORListValQORBaseUnknown_var&) { return S_OK; }

HRESULT QOREZviImportFormatBody::GetAvailableFormats(QORListValQORBaseUnknown_var& formats) {
  if (!QORUILevelManager::IRD_CCP_ALLVIEWS_MODE()) return QOREZviImportFormatAdaptor::GetAvailableFormats(formats);
  const int before = formats.Size();
  const QORBaseUnknown_var body(Identity());
  const auto descendants = As<QORIDescendants>(body);
  if (!descendants) return E_FAIL;
  const QORListValQORISpecObject_var children = descendants->GetDirectChildren("QORISpecObject");
  std::vector<QORListValQORBaseUnknown_var> lists;
  for (const QORISpecObject_var& child : RepresentativeChildren(body, children)) {
    QORListValQORBaseUnknown_var childFormats;
    if (const auto offer = As<QORIZviImportFormat>(child)) offer->GetAvailableFormats(childFormats);
    lists.push_back(childFormats);
  }
  AppendCommonFormats(lists, formats);
  return formats.Size() > before ? S_OK : E_FAIL;
}
