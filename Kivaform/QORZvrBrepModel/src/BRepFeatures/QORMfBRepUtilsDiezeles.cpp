// What the B-rep mode container of a part's document records per feature #id.

#include "Host/Documents/QORILinkableObject.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepReport/QORBRepModeServices.h"

namespace {

/// The selector of a tool's main result, which stands for view 1 and for a view of 0.
constexpr int kMainView = 1;

int ViewOrMain(int view) { return view == 0 ? kMainView : view; }

/// The B-rep mode container of the context's document after the checks common to every look-up; empty when
/// the document keeps none.
QORIBRepModeCont_var ModeContainer(const QORBaseUnknown_var& context, std::uint32_t diezele, const wchar_t* zeroText) {
  if (!context) QORMfRaiseNull(L"iNamingContext");
  if (diezele == 0) QORMfRaiseInternal(zeroText);
  const auto linkable = As<QORILinkableObject>(context);
  const QORDocument_var document = linkable ? linkable->GetDocument() : QORDocument_var();
  if (!document) QORMfRaiseNull(L"document");
  QORIBRepModeCont_var container;
  if (FAILED(QORBRepModeServices::GetQORIBRepModeCont(document.Get(), container))) return {};
  return container;
}

/// The number a look-up gives, or `failure` when it fails or gives none.
template <class LookUp>
std::uint32_t Recorded(const QORIBRepModeCont_var& container, LookUp lookUp, std::uint32_t failure) {
  if (!container) return failure;
  int number = -1;
  if (FAILED(lookUp(*container, number)) || number <= 0) return failure;
  return static_cast<std::uint32_t>(number);
}

int Number(std::uint32_t diezele) { return static_cast<int>(diezele); }

}  // namespace

std::uint32_t QORMfBRepUtils::GetMasterFeatureDiezele(const QORBaseUnknown_var& context, std::uint32_t diezele) {
  const auto container = ModeContainer(context, diezele, L"iDiezele == 0");
  return Recorded(
      container, [&](QORIBRepModeCont& records, int& out) { return records.GetShapeOfFeature(Number(diezele), out); },
      0);
}

std::uint32_t QORMfBRepUtils::GetFinalFeatureDiezele(const QORBaseUnknown_var& context, std::uint32_t diezele,
                                                     int view) {
  const auto container = ModeContainer(context, diezele, L"iDiezele == 0");
  return Recorded(
      container,
      [&](QORIBRepModeCont& records, int& out) {
        return records.GetToolResult(Number(diezele), ViewOrMain(view), out);
      },
      0);
}

std::uint32_t QORMfBRepUtils::GetResultOUTDiezele(const QORBaseUnknown_var& context, std::uint32_t masterDiezele,
                                                  int view) {
  const auto container = ModeContainer(context, masterDiezele, L"iDiezeleMasterFeature <= 0");
  return Recorded(
      container,
      [&](QORIBRepModeCont& records, int& out) { return records.GetToolResultOut(Number(masterDiezele), view, out); },
      masterDiezele);
}

int QORMfBRepUtils::GetUpdateStamp(const QORBaseUnknown_var& context, std::uint32_t diezele) {
  const auto container = ModeContainer(context, diezele, L"iDiezele == 0");
  if (!container) return 0;
  int stamp = 0;
  return FAILED(container->GetUpdateStamp(Number(diezele), stamp)) ? 0 : stamp;
}

std::uint32_t QORMfBRepUtils::GetDiezeleMechanicalTool(const QORBaseUnknown_var& context, std::uint32_t diezele,
                                                       int view, unsigned char raw) {
  const auto container = ModeContainer(context, diezele, L"iDiezele == 0");
  if (!container) return 0;
  const auto toolOf = [&](std::uint32_t number) {
    return Recorded(
        container,
        [&](QORIBRepModeCont& records, int& out) { return records.FindTool(Number(number), ViewOrMain(view), out); },
        0);
  };
  std::uint32_t tool = toolOf(diezele);
  if (tool == 0) {
    const std::uint32_t master = GetMasterFeatureDiezele(context, diezele);
    if (master != 0) tool = toolOf(master);
  }
  if (tool == 0 || raw) return tool;
  return Recorded(
      container, [&](QORIBRepModeCont& records, int& out) { return records.GetRootTool(Number(tool), out); }, 0);
}
