// The default graphic property sets of a part: addressing, storing under the rules of the version to write,
// and the version that the save target reads.

#include "Kivaform/MF0STARTUP/QORZvrDefaultGraphicPropertiesHelper.h"

#include <cmath>
#include <utility>

#include "Host/Documents/QORGnVersionManagement.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Naming/QORBrpAttribute.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Visualization/QORVisStandardIndexes.h"
#include "Kivaform/MF0STARTUP/src/QORZvrDefaultGraphicPropertiesKept.h"

QORZvrDefaultGraphicPropertiesHelper::~QORZvrDefaultGraphicPropertiesHelper() { graph_ = nullptr; }

QORVisPropertiesValues* QORZvrDefaultGraphicPropertiesHelper::Set(int type, MeshObject object) {
  return const_cast<QORVisPropertiesValues*>(std::as_const(*this).Set(type, object));
}

const QORVisPropertiesValues* QORZvrDefaultGraphicPropertiesHelper::Set(int type, MeshObject object) const {
  using Theme = QORValuesForStandardTheme;
  switch (type) {
    case QORVPMesh:
      return object == Theme::SurfaceObject  ? &surfaceMesh_
             : object == Theme::VolumeObject ? &volumeMesh_
             : object == Theme::SolidObject  ? &solidMesh_
                                             : nullptr;
    case QORVPEdge:
      return object == Theme::SurfaceObject  ? &surfaceEdge_
             : object == Theme::VolumeObject ? &volumeEdge_
             : object == Theme::SolidObject  ? &solidEdge_
                                             : nullptr;
    case QORVPLine:
      return &line_;
    case QORVPPoint:
      return &point_;
    case QORVPAsm:
      return &assembly_;
    default:
      return nullptr;
  }
}

void QORZvrDefaultGraphicPropertiesHelper::EmptyAllSets() {
  for (QORVisPropertiesValues* set : {&solidMesh_, &surfaceMesh_, &volumeMesh_, &solidEdge_, &surfaceEdge_,
                                      &volumeEdge_, &line_, &point_, &assembly_})
    set->ResetAll();
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::GetDefaultGraphicPropertiesValue(int type, QORVisPropertiesValues& values,
                                                                               MeshObject object) const {
  if (!GraphicDefaults::IsSetType(type)) return E_FAIL;
  if (GraphicDefaults::HasMeshObject(type)) {
    if (object <= QORValuesForStandardTheme::NoMeshObject) return E_FAIL;
    if (object > QORValuesForStandardTheme::SolidObject) return S_OK;
  }
  values = *Set(type, object);
  return S_OK;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::SetDefaultGraphicPropertiesValue(int type,
                                                                               const QORVisPropertiesValues& values,
                                                                               MeshObject object) {
  const HRESULT stored = StoreStep(type, values, object);
  if (stored != S_OK || writingDenied_) return stored;
  return WriteStream();
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::StoreStep(int type, const QORVisPropertiesValues& values,
                                                        MeshObject object) {
  standardUsed_ = QORValuesForStandardTheme::NoStandard;
  detectVersionStreamToWrite();
  return StoreData(type, values, object);
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::AreDefaultGraphicPropertiesValuated(unsigned char& valuated) const {
  if (!graph_) return S_OK;
  _SEQUENCE_octet bytes;
  valuated = graph_->GetData(QORBrpAttribute::DefaultColorAndOpacity, bytes) == S_OK ? 1 : 0;
  return S_OK;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::RetrieveStandardGraphicPropertiesUsed(Standards& standard) const {
  standard = static_cast<Standards>(standardUsed_);
  return standardUsed_ != QORValuesForStandardTheme::NoStandard ? S_OK : S_FALSE;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::ResetQORVisPropertiesValues(int type, MeshObject object) {
  standardUsed_ = QORValuesForStandardTheme::NoStandard;
  if (GraphicDefaults::HasMeshObject(type) &&
      (object < QORValuesForStandardTheme::SurfaceObject || object > QORValuesForStandardTheme::SolidObject))
    return E_INVALIDARG;
  if (!GraphicDefaults::IsSetType(type)) return E_FAIL;
  Set(type, object)->ResetAll();
  return S_OK;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::Init() {
  const HRESULT read = ReadStream();
  if (graph_ && read != S_FALSE) return read;
  // Nothing is stored: the part shows the legacy theme until a theme or a value is set.
  return LoadLumoDefaultGraphicProperties();
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::SetQORBrpGraph(QORBrpGraph* graph) {
  graph_ = graph;
  return S_OK;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::SetIsWritingStreamInGraphAttributeDenied(unsigned char denied) {
  writingDenied_ = denied;
  return S_OK;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::ConvertDoubleToListOfColorAndOpacity(double value,
                                                                                   QORRawCollint& colorAndOpacity) {
  colorAndOpacity.RemoveAll();
  double rest = value;
  for (const double weight : {16777216.0, 65536.0, 256.0, 1.0}) {
    const double component = std::trunc(rest / weight);
    colorAndOpacity.Append(static_cast<int>(component));
    rest -= component * weight;
  }
  return S_OK;
}

namespace {

/// Whether the save target is older than the release of the label.
bool TargetOlderThan(const QORString& target, const char* label) {
  return QORGnVersionManagement::Compare(QORString(label), target) == 1;
}

bool ForcedToVersion1() {
  static const bool forced = QORGetEnv("FORCE_V1_STREAM_DEFAULT_GRAPHIC_PROPERTIES") != nullptr;
  return forced;
}

}  // namespace

HRESULT QORZvrDefaultGraphicPropertiesHelper::detectVersionStreamToWrite() {
  versionToWrite_ = 2;
  const int backward = QORGnVersionManagement::GetBackwardSaveMode();
  if (backward != QORGnVersionManagement::None) {
    const QORString target = QORGnVersionManagement::GetTargetedVersion();
    const bool previous = backward == QORGnVersionManagement::Lumo;
    if (TargetOlderThan(target, previous ? "VELOXLumoR22" : "VELOXTekaR212"))
      versionToWrite_ = 0;
    else if (TargetOlderThan(target, previous ? "VELOXLumoR25" : "VELOXTekaR417"))
      versionToWrite_ = 1;
  }
  if (QORZvrLevelManagerCommon::FORCE_V2_STREAM_DEFAULT_GRAPHIC_PROPERTIES() == 1) {
    versionToWrite_ = 2;
    return S_OK;
  }
  if (ForcedToVersion1()) versionToWrite_ = 1;
  return S_OK;
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::StoreData(int type, const QORVisPropertiesValues& values,
                                                        MeshObject object) {
  if (versionToWrite_ == 0) return S_FALSE;
  if (versionToWrite_ == 1) {
    // A version-1 stream holds the mesh colours and a plain line colour only.
    const bool plainLine = type == QORVPLine && !values.IsValuated(QORVPLineType) && !values.IsValuated(QORVPWidth);
    if (type != QORVPMesh && !plainLine) return S_FALSE;
  }
  QORVisPropertiesValues* set = Set(type, object);
  if (!set) return S_OK;
  for (const QORVisPropertyType property : GraphicDefaults::Kept(type))
    if (values.IsValuated(property)) set->Merge(values, property);
  return S_OK;
}

void QORZvrDefaultGraphicPropertiesHelper::fillUnusedPropertiesWithDefaultValues() {
  const unsigned char denied = writingDenied_;
  writingDenied_ = 1;
  unsigned int red = 0, green = 0, blue = 0, value = 0;
  for (QORVisPropertiesValues* edge : {&surfaceEdge_, &solidEdge_, &volumeEdge_}) {
    if (edge->GetColor(red, green, blue) != 0) edge->SetColor(0, 0, 0);
    if (edge->GetLineType(value) != 0) edge->SetLineType(QORGetDashed(2));
    if (edge->GetWidth(value) != 0) edge->SetWidth(QORGetWeight(2));
  }
  if (line_.GetLineType(value) != 0) line_.SetLineType(QORGetDashed(3));
  if (line_.GetWidth(value) != 0) line_.SetWidth(QORGetWeight(3));
  if (point_.GetColor(red, green, blue) != 0 && line_.GetColor(red, green, blue) == 0)
    point_.SetColor(red, green, blue);
  if (point_.GetSymbolType(value) != 0) point_.SetSymbolType(QORGetSymbol(4));
  writingDenied_ = denied;
}
