// The legacy colours of the faces of a procedural report: recorded with the document's visu-body
// container, else by the visualization tree of the feature's master with the part's defaults.

#include <cstdint>
#include <memory>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORICompoundContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Frame/QORBatchMode.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORRZLTransaction.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Colors/QORIZviDefaultGraphicProperties.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Visualization/QORIPLQVisuAccess.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZVProperties.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPLumoLegacyOperator.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"

namespace {

constexpr const char* kSeeBodyContainer = "QORSeeBodyCont";
constexpr int kReadingTransaction = 1;
/// The request of the tessellated representation that tells whether the document keeps a usable one.
constexpr int kStoredRepresentation = 4;
/// The graphic-property export level from which the tree records are read in the new mode.
constexpr int kNewExportLevel = 100;
/// The kinds of a master, as the tree and the part's defaults tell them apart.
constexpr int kSolidKind = 4;
constexpr int kShapeKind = 5;
constexpr int kVolumeKind = 6;

/// The faces of the cell list that have a kernel tag, in order, with their tags.
struct WorkingFaces {
  QORListValQORBaseUnknown_var cells;
  QORRawCollint tags;

  explicit WorkingFaces(const QORListValQORBaseUnknown_var& from) {
    for (const QORBaseUnknown_var& object : from) {
      const auto cell = As<QORCell>(object);
      if (!cell || cell->GetDimension() != 2 || cell->GetPersistentTag() == 0) continue;
      cells.Append(object);
      tags.Append(cell->GetPersistentTag());
    }
  }
  /// Moves the face of the tag to the found list; false when the tag is not listed.
  bool Take(int tag, QORListValQORBaseUnknown_var& found) {
    const int position = tags.Locate(tag);
    if (!position) return false;
    found.Append(cells[position]);
    cells.RemovePosition(position);
    tags.RemovePosition(position);
    return true;
  }
};

QORIVisuBodyContainer_var SeeBodyContainerOf(const QORHandle<QORDocument>& document) {
  const auto compound = As<QORICompoundContainer>(document->GetCompoundContainer());
  return compound ? As<QORIVisuBodyContainer>(compound->FindMember(kSeeBodyContainer)) : QORIVisuBodyContainer_var();
}

/// Whether the document's tessellated representation lets the recorded colours be read: true when the
/// document offers none to ask, or a usable one.
bool RepresentationAllowsReading(const QORHandle<QORDocument>& document) {
  const auto access = As<QORIPLQVisuAccess>(document);
  if (!access) return true;
  const std::uint8_t* buffer = nullptr;
  std::uint32_t length = 0;
  if (FAILED(access->GetPLQ(0, buffer, length, kStoredRepresentation))) return false;
  access->FreeBuffer();
  return true;
}

/// A new values record of the packed colour.
std::unique_ptr<QORVisPropertiesValues> ValuesOf(std::uint32_t packed) {
  const QORZvrPackedColor colour(packed);
  auto values = std::make_unique<QORVisPropertiesValues>();
  values->SetColor(colour.red, colour.green, colour.blue);
  values->SetOpacity(colour.opacity);
  return values;
}

/// The kind of the master: what it makes, as the tree and the part's defaults tell them apart.
int BehaviourKindOf(const QORISpecObject_var& master) {
  const auto behaviour = As<QORIMf3DBehavior>(master);
  if (behaviour && SUCCEEDED(behaviour->IsASolid())) return kSolidKind;
  if (behaviour && SUCCEEDED(behaviour->IsAShape())) return kShapeKind;
  const auto volume = As<QORIMf3DBehavior2>(master);
  if (volume && SUCCEEDED(volume->IsAVolume())) return kVolumeKind;
  return 0;
}

QORValuesForStandardTheme::MeshObject MeshObjectOf(int kind) {
  switch (kind) {
    case kSolidKind:
      return QORValuesForStandardTheme::SolidObject;
    case kShapeKind:
      return QORValuesForStandardTheme::SurfaceObject;
    case kVolumeKind:
      return QORValuesForStandardTheme::VolumeObject;
    default:
      return QORValuesForStandardTheme::NoMeshObject;
  }
}

/// Whether the feature is hidden. A feature that was never shown nor hidden carries no show attribute, for
/// which the host's properties answer E_FAIL: it is shown. Any other failure of the read is one.
HRESULT ReadHidden(QORIVisProperties& properties, bool& hidden) {
  QORVisPropertiesValues show;
  const HRESULT read = properties.GetPropertiesAtt(show, QORVPShow, QORVPGlobalType);
  hidden = false;
  if (read == E_FAIL) return S_OK;
  if (FAILED(read)) return read;
  QORShowAttribut attribute = QORShowAttr;
  hidden = show.GetShow(attribute) == 0 && attribute == QORNoShowAttr;
  return S_OK;
}

/// Whether the part's current feature pollutes the tree of the master: a feature that is no body nor set
/// and is absorbed, or else lies before the master.
bool CurrentPollutes(const QORISpecObject_var& part, const QORISpecObject_var& master) {
  const auto prtPart = As<QORIPrtPart>(part);
  const QORISpecObject_var current = prtPart ? prtPart->GetCurrentFeature() : QORISpecObject_var();
  if (!current || As<QORIMechanicalTool>(current) || As<QORIWFSTool>(current)) return false;
  QORBaseUnknown_var absorbing;
  if (QORZvrAbsorptionServices::GetAbsorbing(QORBaseUnknown_var(current), absorbing, 0, nullptr) != S_FALSE &&
      absorbing)
    return true;
  return QORMfProceduralServices::CompareFeature(master, current) < 0;
}

/// The part's default colour and opacity for the kind; zeros without defaults.
QORZvrPackedColor DefaultsOf(const QORISpecObject_var& part, int kind) {
  QORZvrPackedColor colour(0u);
  const auto defaults = As<QORIZviDefaultGraphicProperties>(part);
  QORVisPropertiesValues values;
  if (!defaults || FAILED(defaults->GetDefaultGraphicPropertiesValue(1, values, MeshObjectOf(kind)))) return colour;
  values.GetColor(colour.red, colour.green, colour.blue);
  values.GetOpacity(colour.opacity);
  return colour;
}

/// The colours recorded with the document's visu-body container for the faces of the list: each found face
/// moves to `found` with its colour under its tag, the first record of a tag winning; the list keeps the
/// other faces with a kernel tag.
void ReadRecordedColorsOfCells(const QORHandle<QORDocument>& document, QORListValQORBaseUnknown_var& cells,
                               QORListValQORBaseUnknown_var& found, QORZvrGPValuesByTag& values) {
  // Without container the tree answers alone.
  const QORIVisuBodyContainer_var container = SeeBodyContainerOf(document);
  if (!container) return;
  bool refreshed = false;
  if (QORSysGetBatchMode()) {
    container->Refresh(1);
    refreshed = true;
  }
  WorkingFaces working(cells);
  if (!RepresentationAllowsReading(document)) return;
  std::unique_ptr<QORVisuBodyColorReader> reader;
  container->GetColorReader(reader);
  if (reader && working.tags.Size() > reader->GetBodyTags().Size() && !refreshed) {
    container->Refresh(1);
    reader.reset();
    container->GetColorReader(reader);
    if (!reader) return;
    if (working.tags.Size() > reader->GetBodyTags().Size()) return;
  }
  if (reader) {
    const auto transaction = QORRZLTransaction::Create(kReadingTransaction, 0);
    if (SUCCEEDED(reader->Begin())) {
      for (QORGeometry_var body = reader->FirstBody(); body; body = reader->NextBody()) {
        std::vector<std::int32_t> cellTags;
        std::vector<std::uint64_t> records;
        if (FAILED(reader->QueryBody(body->GetPersistentTag(), cellTags, records))) continue;
        for (std::size_t i = 0; i < cellTags.size() && i < records.size(); ++i)
          if (working.Take(cellTags[i], found))
            values[static_cast<std::uint32_t>(cellTags[i])] = ValuesOf(static_cast<std::uint32_t>(records[i] >> 32));
      }
      reader->End();
    }
  }
  cells = working.cells;
}

}  // namespace

HRESULT QORZvrGPLumoLegacyOperator::GetColorOnFacesAndReturnNotFoundCells(QORISpecObject_var feature,
                                                                          QORListValQORBaseUnknown_var& cells,
                                                                          QORListValQORBaseUnknown_var& found,
                                                                          QORZvrGPValuesByTag& values,
                                                                          int priorityLevel, unsigned char* search) {
  if (search) *search = 1;
  if (priorityLevel == 0) {
    if (cells.IsEmpty() || !feature) return E_INVALIDARG;
    const auto properties = As<QORIVisProperties>(feature);
    if (!properties) return E_FAIL;
    bool hidden = false;
    if (FAILED(ReadHidden(*properties, hidden))) return E_FAIL;
    const auto linkable = As<QORILinkableObject>(feature);
    const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
    if (!hidden && document) ReadRecordedColorsOfCells(document, cells, found, values);
  }
  if (!cells.IsEmpty())
    GetColorOnFacesFromVisuTreeAndReturnNotFoundCells(feature, cells, found, values, priorityLevel, search);
  return S_OK;
}

HRESULT QORZvrGPLumoLegacyOperator::GetColorOnFacesFromVisuTreeAndReturnNotFoundCells(
    QORISpecObject_var feature, QORListValQORBaseUnknown_var& cells, QORListValQORBaseUnknown_var& found,
    QORZvrGPValuesByTag& values, int priorityLevel, unsigned char* search) {
  if (cells.IsEmpty() || !feature) return E_INVALIDARG;
  const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(QORBaseUnknown_var(feature));
  if (!master) return S_OK;
  const int kind = BehaviourKindOf(master);
  const auto container = As<QORIPrtContainer>(master->GetFeatContainer());
  const QORISpecObject_var part = container ? container->GetPart() : QORISpecObject_var();
  const bool pollutes = part && CurrentPollutes(part, master);
  const QORZvrPackedColor defaults = part ? DefaultsOf(part, kind) : QORZvrPackedColor(0u);
  WorkingFaces working(cells);

  QORZVGeometriesWithProperties records;
  HRESULT queried = E_FAIL;
  bool newExport = false;
  const auto tree = As<QORIZVProperties>(master);
  if (tree && !pollutes) {
    QORBrpBucketTable scratch;
    const QORSoftwareConfiguration_var configuration =
        QORZvlGPAlgoConfig::RetrieveConfigOnPart(QORBaseUnknown_var(master));
    newExport =
        configuration && QORZvlSoftModifGP_EXPORT::GetZvrSoftModifValueInConfig(*configuration) >= kNewExportLevel;
    queried = newExport ? tree->GetGeometriesWithPropertiesOfKind(records, 1, 1, kind, &scratch)
                        : tree->GetGeometriesWithProperties(records, 1, 1, 1, &scratch);
  }
  // The features' own properties need not be asked once the new export mode answered for every face.
  if (search && tree && !pollutes && newExport && queried != S_FALSE) *search = 0;
  if (queried != E_FAIL) {
    for (const auto& record : records) {
      QORVisPropertiesValues property;
      if (!record || FAILED(record->GetProperty(1, property))) continue;
      const auto cell = As<QORCell>(record->GetGeometry());
      const int tag = cell ? cell->GetPersistentTag() : 0;
      if (priorityLevel != 0 && record->GetPriority() < priorityLevel) continue;
      if (tag == 0) continue;
      unsigned int red = defaults.red, green = defaults.green, blue = defaults.blue, opacity = defaults.opacity;
      property.GetColor(red, green, blue);
      property.GetOpacity(opacity);
      if (!working.Take(tag, found)) continue;
      values[static_cast<std::uint32_t>(tag)] = ValuesOf(QORZvrPackedColor(red, green, blue, opacity).Packed());
    }
  }
  cells.RemoveAll();
  if (priorityLevel == 0) cells = working.cells;
  return S_OK;
}
