#pragma once
// What the data-administration tools ask of a part container when they migrate documents in batch: the
// running version, the conversion of the part into another part as results with links, and the
// synchronization of its external links. Every step writes a line of their report.
//
// An extension of the late type "QORPrtCont".

#include "Host/Documents/QORIDownwardCompatibility.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORMetaClass.h"

class QORPathElement;

class QORMfPartDownwardCompatibility : public QORIDownwardCompatibility {
  QOR_CLASS(QORMfPartDownwardCompatibility);

 public:
  QORString GetCurrentVersion() override;
  HRESULT Convert(QORDocument* target, int& converted) override;
  HRESULT Synchronize(QORBaseUnknown* unused, int& synchronized) override;

 private:
  /// The part of the source container, or of the target document's root part container.
  static QORISpecObject_var SourcePart(QORBaseUnknown* container);
  static QORISpecObject_var TargetPart(QORDocument* target, QORBaseUnknown_var& targetContainer);
  static HRESULT ConvertExternalView(const QORISpecObject_var& elected, const QORBaseUnknown_var& targetContainer,
                                     const QORPathElement* electedPath, const QORPathElement* targetPath);
  static HRESULT ConvertPartBody(const QORISpecObject_var& mainTool, const QORPathElement* mainToolPath,
                                 const QORPathElement* targetPath);
  static void CopyDefaultColours(const QORISpecObject_var& source, const QORISpecObject_var& target);
  /// Loads the element an external link points at, and the one of the link it reaches it through.
  static void LoadLinkTargets(const QORBaseUnknown_var& link);
  HRESULT SynchronizeLink(const QORBaseUnknown_var& link, int& synchronized);
};
