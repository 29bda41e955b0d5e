// The legacy colour of faces: recorded per cell tag with the bodies of the part document's visu-body
// container, else the faces' own visual properties.

#include <cstdint>
#include <memory>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORICompoundContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Frame/QORBatchMode.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORRZLTransaction.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPLumoLegacyOperator.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"

namespace {

constexpr QORTrail kFacesTrail{"QORZvrGPLumoLegacyOperator::GetLumoLegacyColorOnFaces"};
constexpr const char* kSeeBodyContainer = "QORSeeBodyCont";
/// The kind of kernel transaction the reading runs in.
constexpr int kReadingTransaction = 1;
constexpr int kNoColor = -1;

/// The visu-body container of the face's document, with the breadcrumb of the step that finds none.
HRESULT SeeBodyContainerOf(const QORIBRepAccess_var& face, QORIVisuBodyContainer_var& container) {
  if (!face) return kFacesTrail.Fail(100);
  // An access lives in the document of its feature, which links it when the access itself does not.
  auto linkable = As<QORILinkableObject>(face);
  if (!linkable) linkable = As<QORILinkableObject>(face->GetFeature());
  if (!linkable) return kFacesTrail.Fail(300);
  const QORHandle<QORDocument> document = linkable->GetDocument();
  if (!document) return kFacesTrail.Fail(500);
  const auto compound = As<QORICompoundContainer>(document->GetCompoundContainer());
  if (!compound) return kFacesTrail.Fail(700);
  container = As<QORIVisuBodyContainer>(compound->FindMember(kSeeBodyContainer));
  if (!container) return kFacesTrail.Fail(900);
  return S_OK;
}

/// The kernel tag of the face's cell when its feature is shown; -1 otherwise.
int TagOf(const QORIBRepAccess_var& face, QORBrpBucketTable& shownTable) {
  unsigned char shown = 0;
  if (FAILED(QORZvrGPLumoLegacyOperator::IsFeatureOfBrepShown(face.Get(), &shownTable, shown)) || !shown)
    return kNoColor;
  const QORListValQORCell_var cells = face->GetCellsOfDimension(2);
  return cells.IsEmpty() || !cells[1] ? kNoColor : cells[1]->GetPersistentTag();
}

/// Writes the recorded colours of every body onto the positions of their cells' tags; a later record for
/// a tag overwrites an earlier one.
void ReadRecordedColors(QORVisuBodyColorReader& reader, const QORRawCollint& tags, QORRawCollint& red,
                        QORRawCollint& green, QORRawCollint& blue, QORRawCollint& opacity) {
  if (FAILED(reader.Begin())) return;
  for (QORGeometry_var body = reader.FirstBody(); body; body = reader.NextBody()) {
    std::vector<std::int32_t> cellTags;
    std::vector<std::uint64_t> records;
    if (FAILED(reader.QueryBody(body->GetPersistentTag(), cellTags, records))) continue;
    for (std::size_t i = 0; i < cellTags.size() && i < records.size(); ++i) {
      const int position = tags.Locate(cellTags[i]);
      if (!position) continue;
      const QORZvrPackedColor colour(static_cast<std::uint32_t>(records[i] >> 32));
      red[position] = static_cast<int>(colour.red);
      green[position] = static_cast<int>(colour.green);
      blue[position] = static_cast<int>(colour.blue);
      opacity[position] = static_cast<int>(colour.opacity);
    }
  }
  reader.End();
}

/// The face's own colour and opacity, when its visual properties give them.
bool ReadOwnColor(const QORIBRepAccess_var& face, int& red, int& green, int& blue, int& opacity) {
  const auto properties = As<QORIVisProperties>(face);
  QORVisPropertiesValues values;
  if (!properties || FAILED(properties->GetPropertiesAtt(values, QORVPAllPropertyType, QORVPMesh))) return false;
  unsigned int r = 0, g = 0, b = 0, a = 0;
  values.GetColor(r, g, b);
  values.GetOpacity(a);
  red = static_cast<int>(r);
  green = static_cast<int>(g);
  blue = static_cast<int>(b);
  opacity = static_cast<int>(a);
  return true;
}

}  // namespace

HRESULT QORZvrGPLumoLegacyOperator::GetColorOnFaces(QORListPtrQORIBRepAccess& faces, QORRawCollint& red,
                                                    QORRawCollint& green, QORRawCollint& blue, QORRawCollint& opacity) {
  const int count = faces.Size();
  if (count == 0) return S_OK;
  QORIVisuBodyContainer_var container;
  if (FAILED(SeeBodyContainerOf(QORIBRepAccess_var(faces[1]), container))) return E_FAIL;
  bool refreshed = false;
  if (QORSysGetBatchMode()) {
    container->Refresh(1);
    refreshed = true;
  }
  QORBrpBucketTable shownTable(count);
  QORRawCollint tags;
  for (int i = 1; i <= count; ++i) {
    red.Append(kNoColor);
    green.Append(kNoColor);
    blue.Append(kNoColor);
    opacity.Append(kNoColor);
    if (!faces[i]) return kFacesTrail.Fail(1100, E_INVALIDARG);
    tags.Append(TagOf(QORIBRepAccess_var(faces[i]), shownTable));
  }
  // The colours answered from here on are those of the last `count` entries.
  const int first = red.Size() - count;
  std::unique_ptr<QORVisuBodyColorReader> reader;
  container->GetColorReader(reader);
  if (!reader) return kFacesTrail.Fail(1300);
  if (tags.Size() > reader->GetBodyTags().Size() && !refreshed) {
    container->Refresh(1);
    reader.reset();
    container->GetColorReader(reader);
    if (!reader) return kFacesTrail.Fail(1300);
  }
  const std::vector<int> unset(static_cast<std::size_t>(count), kNoColor);
  QORRawCollint r(unset), g(unset), b(unset), a(unset);
  {
    const auto transaction = QORRZLTransaction::Create(kReadingTransaction, 0);
    ReadRecordedColors(*reader, tags, r, g, b, a);
  }
  int missing = 0;
  for (int i = 1; i <= count; ++i) {
    if (r[i] == kNoColor && !ReadOwnColor(QORIBRepAccess_var(faces[i]), r[i], g[i], b[i], a[i])) ++missing;
    red[first + i] = r[i];
    green[first + i] = g[i];
    blue[first + i] = b[i];
    opacity[first + i] = a[i];
  }
  if (missing == 0) return S_OK;
  return missing < count ? S_FALSE : E_FAIL;
}
