#pragma once
// The public decoders: a cell of a body or of a feature's result, a characteristic sub-element of a face, a
// mechanical extended label, the common cell of supports, or features with keys, turned into B-rep accesses.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// Out accesses are set to null first; out lists are appended to. Missing input gives E_INVALIDARG, a
/// feature that is no geometrical element E_FAIL; an element that decodes to nothing is no failure.
/// Declaration order is the interface order.
class QORIZviUseBRepDecodeServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviUseBRepDecodeServices);

 public:
  virtual HRESULT BRepDecodeCellInBody(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                                       const QORBody_var& body) = 0;
  virtual HRESULT BRepDecode(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                             const QORIZviMechanicalFeature_var& feature, QORMfBRepDecodeType decodeType,
                             QORMfBRepSelectType selectType) = 0;
  virtual HRESULT BRepDecode(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                             const QORIZviMechanicalFeature_var& feature) = 0;
  /// @name Characteristic sub-elements of a face access, or of a cell in a feature's result.
  ///@{
  virtual HRESULT BRepDecodeAxis(QORIZviUseBRepAccess_var& access, const QORIZviUseBRepAccess_var& face) = 0;
  virtual HRESULT BRepDecodeAxis(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                                 const QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT BRepDecodeExtremity(QORIZviUseBRepAccess_var& access, const QORIZviUseBRepAccess_var& face) = 0;
  virtual HRESULT BRepDecodeExtremity(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                                      const QORIZviMechanicalFeature_var& feature) = 0;
  virtual HRESULT BRepDecodePlanarSubElement(QORIZviUseBRepAccess_var& access,
                                             const QORIZviUseBRepAccess_var& face) = 0;
  virtual HRESULT BRepDecodePlanarSubElement(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                                             const QORIZviMechanicalFeature_var& feature) = 0;
  ///@}
  /// @name Resolutions into lists.
  ///@{
  /// A mechanical extended label, in the feature's scope.
  virtual HRESULT BRepDecode(QORListValQORIZviUseBRepAccess_var& accesses, const QORUnicodeString& label,
                             const QORIZviMechanicalFeature_var& feature) = 0;
  /// The cells of that dimension that the supports share, in the feature's result.
  virtual HRESULT BRepDecode(const QORListValQORIZviUseBRepAccess_var& supports,
                             const QORIZviMechanicalFeature_var& feature, int dimension,
                             QORListValQORIZviUseBRepAccess_var& accesses) = 0;
  virtual HRESULT BRepDecode(const QORListValQORIZviUseBRepAccess_var& supports, int dimension,
                             QORListValQORIZviUseBRepAccess_var& accesses) = 0;
  /// The element that parallel lists of features, keys and profile features name, in the feature's result.
  virtual HRESULT BRepDecode(QORListValQORIZviUseBRepAccess_var& accesses,
                             const QORListValQORIZviMechanicalFeature_var& features,
                             const QORListValQORUnicodeString& keys,
                             const QORListValQORIZviMechanicalFeature_var& profiles,
                             const QORIZviMechanicalFeature_var& feature) = 0;
  ///@}
};
using QORIZviUseBRepDecodeServices_var = QORHandle<QORIZviUseBRepDecodeServices>;
