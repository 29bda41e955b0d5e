#pragma once
// Copies one element of a part (a feature, a face or edge given as a B-rep access, a knowledge parameter, a
// body or a sketch) into another part. With a link the copy is an import feature that stays synchronised
// with its source; without one it is an isolated copy, optionally carrying the source's B-rep attributes
// and colours.
//
//   QORZvrInterPartCopy copy(source, target);
//   copy.SetLinkMode(0);
//   if (SUCCEEDED(copy.Run(nullptr))) copy.GetResult(created);

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORGuid.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/QORZvrBrepAttributes/QORCCPOptionsHelper.h"

class QORZvrInterPartCopy {
 public:
  /// The source path holds only the source, the target path only the target; the target container is the
  /// target's feature container.
  QORZvrInterPartCopy(const QORIBRepAccess_var& source, const QORISpecObject_var& target);
  QORZvrInterPartCopy(const QORIKnqParm_var& source, const QORISpecObject_var& target);
  QORZvrInterPartCopy(const QORISpecObject_var& source, const QORISpecObject_var& target);
  /// Keeps both paths; the target container is that of the first geometrical element of the target path,
  /// else of its part, else none.
  QORZvrInterPartCopy(QORPathElement* source, QORPathElement* target);
  QORZvrInterPartCopy(const QORZvrInterPartCopy&) = delete;
  QORZvrInterPartCopy& operator=(const QORZvrInterPartCopy&) = delete;
  ~QORZvrInterPartCopy();

  /// Non-zero copies with a link, zero without.
  HRESULT SetLinkMode(unsigned char mode);
  /// A non-zero mode is the attribute copy mode itself.
  HRESULT SetAttributeMode(int mode);
  HRESULT SetBRepAttributeMode(unsigned char mode);
  HRESULT SetColorMode(QORZvrGraphicPropertiesModes::ZvrGraphicPropertiesReportMode mode);
  /// Stored on the imports of the copy, unless it is the null identifier.
  HRESULT SetImportApplicativeId(const GUID& identifier);
  /// Non-zero gives type 1, zero type 2.
  HRESULT SetTypeOfCreatedSolidSet(unsigned char type);
  /// Put the product instance, and its fathers up to the root, above the source (or target) path.
  HRESULT SetSourceInstance(QORIProduct* instance);
  HRESULT SetTargetInstance(QORIProduct* instance);

  /// Makes the copy; the failure goes through the host's error return, with its text in `message`.
  HRESULT Run(QORUnicodeString* message);
  /// Hands the copy over once; E_FAIL when there is none.
  HRESULT GetResult(QORISpecObject_var& result);
  /// E_FAIL before a run or after a failed one, 0 for a new copy, 1 for an existing import returned.
  HRESULT GetCreationStatus() const;

 private:
  struct Record;
  struct Sources;
  HRESULT CheckInputs(const QORPathElement_var& source, const QORPathElement_var& target, bool withLink,
                      QORUnicodeString& message, QORUnicodeString* callerMessage);
  QORISpecObject_var Create(const Sources& sources, const QORPathElement_var& source, const QORPathElement_var& target,
                            bool withLink, QORUnicodeString& message, QORISpecObject_var& set);
  QORISpecObject_var CreateWithoutLink(const Sources& sources, const QORPathElement_var& source,
                                       const QORPathElement_var& target, const char* interfaceName,
                                       QORISpecObject_var& set);
  void PlaceInSet(const QORISpecObject_var& copy, const QORISpecObject_var& set, bool hadExternalReferences);
  void StoreApplicativeId(const QORISpecObject_var& copy);
  std::unique_ptr<Record> record_;
};
