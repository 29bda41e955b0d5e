#pragma once
// Services of the B-rep features to other libraries.

#include <cstdint>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Runtime/QORList.h"

class QORBrpScope;
class QORBRepAccessFactory;
class QORIBRepAccess;

class QORBrpScope;

/// Static services of the B-rep features.
class QORMfBRepServices {
 public:
  QORMfBRepServices() = delete;

  /// Whether the document may hold a specification container.
  static bool SpecContainerAuthorized(const QORBaseUnknown_var& document);
  /// The feature whose result absorbs this one; null when there is none.
  static QORISpecObject_var GetMasterFeature(const QORISpecObject_var& feature);
  /// Asks the feature's B-rep access factory to clear all its selection objects; errors are flushed.
  static HRESULT RazAllSelObjects(const QORBaseUnknown_var& feature);
  /// Marks the object's result completed in the given mode.
  static void Completed(const QORBaseUnknown_var& object, int mode);
  /// Tells the accesses of the scope, and the listeners of the body, that the object's result goes away.
  static void BeforeDeleteResult(const QORBaseUnknown_var& object, QORBrpScope* scope, const QORBody_var& body,
                                 QORBRepAccessFactory* factory);
  /// The feature of the number in the naming context; null when there is none.
  /// The feature that owns a naming scope; empty when it is not loaded.
  static QORBaseUnknown_var FindFeature(QORBrpScope* scope, int mode);
  static QORBaseUnknown_var FindFeature(std::uint32_t number, const QORINamingContext_var& context, int mode, int flag);
  /// The B-rep features impacted by the element whose attributes these are.
  static void BRepAnalyseImpact(const QORISpecAttrAccess_var& element, QORListValQORBaseUnknown_var& impacted);
  /// Puts back the interfaces that the feature delegates; 0 when done.
  static int RestoreDelegatedInterfaces(const QORISpecObject_var& feature);
  /// The geometric factory of the feature's part; null when none.
  static QORGeoFactory* GetGeoFactory(const QORISpecObject_var& feature);
  /// The low dimension of an access or feature, corrected for its fond, and whether all its cells lie on one.
  static HRESULT GetCorrectedDimension(const QORBaseUnknown_var& object, int& lowDimension, int& sameFond);
  /// The feature's number in the naming graph.
  static std::uint32_t GetDiezele(const QORBaseUnknown_var& feature);
  /// The access of the copy that stands for the reference's access; S_OK without one when none does.
  static HRESULT FindCorrespBRepInCopy(const QORISpecObject_var& reference, const QORISpecObject_var& copy,
                                       const QORHandle<QORIBRepAccess>& access, QORHandle<QORIBRepAccess>& found);
  /// The access of the reference that the copy's access stands for; S_OK without one when none does.
  static HRESULT FindCorrespBRepInRef(const QORISpecObject_var& copy, const QORISpecObject_var& reference,
                                      const QORHandle<QORIBRepAccess>& access, QORHandle<QORIBRepAccess>& found);
};
