// The report files of a validation run: the instance, its modes and directories, and the features it lists.

#include "Kivaform/Diagnostics/QORMfFile.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORIJournalingSpec.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORFilePath.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

QORMfFile* QORMfFile::_Results = nullptr;

namespace {
constexpr const char* kFeatureCatalogType = "QORfct";
}  // namespace

QORMfFile* QORMfFile::GetMfFile(unsigned char create) {
  if (!_Results && create) _Results = new QORMfFile;
  return _Results;
}

QORMfFile::QORMfFile() = default;

QORMfFile::~QORMfFile() {
  _Results = nullptr;
  // The trace stream may still write into the naming file: it lets go of it before the file goes.
  if (naming_) QORMfTrace::trace.ResetOstream();
  verdict_.reset();
  details_.reset();
  naming_.reset();
  htmlSummary_ = nullptr;
  textSummary_ = nullptr;
  partSummary_ = nullptr;
  compare_ = nullptr;
  partDir_ = nullptr;
}

void QORMfFile::SetValidMode(int mode) {
  if (mode == 0 || mode == 1) valid_ = static_cast<unsigned char>(mode);
}

void QORMfFile::SetSpecsMode(int mode) {
  if (mode == 0 || mode == 1) specs_ = static_cast<unsigned char>(mode);
}

void QORMfFile::SetStabMode(int mode) {
  if (mode == 0 || mode == 1) stability_ = static_cast<unsigned char>(mode);
}

void QORMfFile::SetPartDir(const char* directory) {
  if (directory) partDir_ = directory;
}

QORUnicodeString QORMfFile::GetPartDir() const { return QORUnicodeString(partDir_ ? partDir_ : ""); }

void QORMfFile::PutVerdictFile(std::ofstream* stream) {
  verdict_.release();  // the previous stream is the caller's business now
  verdict_.reset(stream);
}

void QORMfFile::PutErrorWarningFile(std::ofstream* stream) {
  details_.release();
  details_.reset(stream);
}

QORUnicodeString QORMfFile::GetFeatureName(const QORISpecObject_var& feature) {
  QORUnicodeString name;
  if (!feature) return name;
  if (const auto journaling = As<QORIJournalingSpec>(feature)) {
    try {
      name = journaling->GetJournalingName();
    } catch (const QORThrown& error) {
      error.Flush();
    }
    return name;
  }
  name = QORMfFeatureServices::GetFeatureName(feature);
  if (name.Search(L"Solid") != 0) return name;
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  if (As<QORIMechanicalProperties>(master)) name = QORMfFeatureServices::GetFeatureName(master) + L".ROut";
  return name;
}

unsigned char QORMfFile::ReadFeatureCatalog(QORISpecObject_var feature, QORUnicodeString& catalogName) {
  if (!feature) return 0;
  const QORISpecObject_var master = QORMfBRepServices::GetMasterFeature(feature);
  const QORISpecObject_var startUp = master ? master->GetStartUp() : QORISpecObject_var();
  const QORIContainer_var container = startUp ? startUp->GetFeatContainer() : QORIContainer_var();
  const auto linkable = As<QORILinkableObject>(container);
  const QORDocument_var document = linkable ? linkable->GetDocument() : QORDocument_var();
  if (!document) return 0;
  if (!document->StorageName().IsEmpty()) {
    QORString directory;
    QORString name;
    QORSplitPath(document->StorageName().ConvertToChar().c_str(), directory, name);
    catalogName = QORUnicodeString(name);
  }
  return QORString(document->GetType()) == kFeatureCatalogType ? 1 : 0;
}

unsigned char QORMfFile::FeatureMustBeChecked(QORISpecObject_var feature, int mode) {
  return mode == 1 && !As<QORISketchElement>(feature) ? 1 : 0;
}
