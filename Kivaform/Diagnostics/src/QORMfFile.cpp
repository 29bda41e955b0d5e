// The report files of a validation run: the instance, its modes and directories, and the sketch elements it
// leaves unchecked.

#include "Kivaform/Diagnostics/QORMfFile.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORFilePath.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"

QORMfFile* QORMfFile::_Results = nullptr;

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

unsigned char QORMfFile::FeatureMustBeChecked(QORISpecObject_var feature, int mode) {
  return mode == 1 && !As<QORISketchElement>(feature) ? 1 : 0;
}
