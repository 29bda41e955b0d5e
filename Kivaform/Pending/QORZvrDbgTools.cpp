// The dumps, cards and configuration services of the debug tools that are not written yet. Each writes
// nothing and answers what it answers when it has nothing to dump; the services that would have to do work
// to answer refuse with E_NOTIMPL.

#include <iosfwd>

#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

void QORZvrBrepDump::DecodeBinary(QORUnicodeString& name, CORBAAny& value) {}

void QORZvrBrepDump::DumpEarlyFeature(const QORISpecObject_var& feature) {}

HRESULT QORZvrBrepDump::CreateFileReferenceCard(const QORIContainer_var& container, int mode,
                                                const QORUnicodeString& path) {
  return E_NOTIMPL;
}

unsigned char QORZvrBrepDump::CompareCardToReferenceFile(const QORIContainer_var& container,
                                                         const QORUnicodeString& path) {
  return 0;
}

unsigned char QORZvrBrepDump::CompareCardToReferenceFile(const QORIContainer_var& container,
                                                         const QORUnicodeString& path, std::ostream& output) {
  return 0;
}

HRESULT QORZvrBrepDump::InitCardCheck(const QORIContainer_var& container, int mode, int flags) { return E_NOTIMPL; }

unsigned char QORZvrBrepDump::PerformCardCheck(const QORIContainer_var& container, std::ostream& output) { return 0; }

unsigned char QORZvrBrepDump::IsSameFeatureCards(const QORINamingContext_var& context, QORUnicodeString& name,
                                                 QORUnicodeString& referenceHeader,
                                                 QORListValQORUnicodeString& referenceLines,
                                                 QORUnicodeString& currentHeader,
                                                 QORListValQORUnicodeString& currentLines, int mode, int& state,
                                                 int isBRep) {
  return 0;
}

unsigned char QORZvrBrepDump::IsSameFeatureCards(const QORINamingContext_var& context,
                                                 QORUnicodeString& referenceHeader,
                                                 QORListValQORUnicodeString& referenceLines,
                                                 QORUnicodeString& currentHeader,
                                                 QORListValQORUnicodeString& currentLines, int mode, int& state) {
  return 0;
}

QORUnicodeString QORZvrBrepDump::GetUuidFeature(const QORISpecObject_var& feature) { return {}; }

QORUnicodeString QORZvrBrepDump::GetUuidSyncStampFeature(const QORISpecObject_var& feature) { return {}; }

void QORZvrBrepDump::DumpFeature(const QORISpecObject_var& feature, int mode) {}

unsigned char QORZvrBrepDump::IsSameEnteteCards(const QORINamingContext_var& context, QORUnicodeString& name,
                                                QORUnicodeString& referenceHeader, QORUnicodeString& currentHeader,
                                                int mode, int& featureNumber, int& state, int isBRep) {
  return 0;
}

unsigned char QORZvrBrepDump::IsSameSuiteCards(const QORINamingContext_var& context, QORUnicodeString& name,
                                               QORListValQORUnicodeString& referenceLines,
                                               QORListValQORUnicodeString& currentLines, int mode, int featureNumber,
                                               int& state, int isBRep) {
  return 0;
}

QORBrpLocation* QORZvrBrepDump::GetBrpLocationFromCard(const QORINamingContext_var& context, QORUnicodeString& line) {
  return nullptr;
}

QORReportSelect* QORZvrBrepDump::GetSelectorFromCard(const QORINamingContext_var& context, QORUnicodeString& line) {
  return nullptr;
}

QORNamingReference* QORZvrBrepDump::GetNamingReferenceFromCard(const QORINamingContext_var& context,
                                                               QORUnicodeString& line, int unused) {
  return nullptr;
}
