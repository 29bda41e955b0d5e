#pragma once
// The entry points that turn a piece of a feature's result into a B-rep access: each finds the access
// factory of the feature, scope or body at hand and lets it decode. They hold no state.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORBrpObject;
class QORBrpScope;
class QORFace;

/// The accesses of what the keyword names in the naming scope the feature gives as a geometrical element,
/// at the current B-rep access version; empty when the feature gives no scope or the keyword names nothing.
QORListValQORBaseUnknown_var QORBRepDecode(const QORISpecObject_var& feature, const QORUnicodeString& keyword);

/// @name One cell in a feature's result, decoded in the feature's naming or result-out scope.
///@{
QORIBRepAccess_var QORBRepDecode(const QORCell_var& cell, const QORIGeometricalElement_var& element,
                                 QORMfBRepDecodeType decodeType, QORMfBRepSelectType selectType);
QORIBRepAccess_var QORBRepDecode(const QORCell_var& cell, const QORIGeometricalElement_var& element);
QORIBRepAccess_var QORBRepDecode(const QORIContainer_var& container, const QORCell_var& cell,
                                 const QORIGeometricalElement_var& element);
QORIBRepAccess_var QORBRepDecode(const QORCell_var& cell, const QORTopology_var& domain,
                                 const QORIGeometricalElement_var& element, QORMfBRepSelectType selectType);
/// The object taken as a geometrical element.
QORIBRepAccess_var QORBRepDecodeInScope(QORIContainer* container, QORCell* cell, QORBaseUnknown* object);
///@}

/// @name One cell or naming node in a scope.
///@{
QORIBRepAccess_var QORBRepDecode(const QORCell_var& cell, QORBrpScope* scope, QORMfBRepDecodeType decodeType,
                                 QORMfBRepSelectType selectType);
QORIBRepAccess_var QORBRepDecode(const QORCell_var& cell, QORBrpScope* scope);
QORIBRepAccess_var QORBRepDecode(QORBrpObject* node, QORBrpScope* scope);
///@}

/// @name One cell of a body, in the scope that the container's naming graph associates with the body.
///@{
QORIBRepAccess_var QORBRepDecode(const QORIContainer_var& container, const QORCell_var& cell, const QORBody_var& body,
                                 QORMfBRepDecodeType decodeType, QORMfBRepSelectType selectType);
QORIBRepAccess_var QORBRepDecode(const QORIContainer_var& container, const QORCell_var& cell,
                                 const QORTopology_var& domain, const QORBody_var& body,
                                 QORMfBRepSelectType selectType);
QORIBRepAccess_var QORBRepDecodeCellInBody(const QORCell_var& cell, const QORBody_var& body);
QORIBRepAccess_var QORBRepDecode(const QORIContainer_var& container, const QORCell_var& cell, const QORBody_var& body);
/// E_INVALIDARG for a missing topology or body, E_FAIL when nothing is decoded.
HRESULT QORBRepDecodeTopologyInBody(QORIBRepAccess_var& access, const QORTopology_var& topology,
                                    const QORBody_var& body);
HRESULT QORBRepDecodeTopologyInGeomElt(QORIBRepAccess_var& access, const QORTopology_var& topology,
                                       const QORIGeometricalElement_var& element);
/// The face access of a kernel face.
QORIRSur_var QORBRepDecode(QORIContainer* container, QORFace* face);
///@}

/// @name Resolutions into accesses, at the current B-rep access version; empty lists when the element gives
/// no scope.
///@{
/// A mechanical extended label, in the element's naming scope.
QORListValQORBaseUnknown_var QORBRepDecode(const QORUnicodeString& label, const QORIGeometricalElement_var& element);
/// The element that parallel lists of features, keywords and profile features name, in the element's
/// result-out scope.
QORListValQORBaseUnknown_var QORBRepDecode(const QORListValQORISpecObject_var& features,
                                           const QORListValQORUnicodeString& keywords,
                                           const QORListValQORISpecObject_var& profiles,
                                           const QORIGeometricalElement_var& element);
/// Appends the accesses of the cells of the dimension that the supports share, in the element's result-out
/// scope, or where they lie without an element.
void QORBRepDecode(const QORListValQORBaseUnknown_var& supports, const QORIGeometricalElement_var& element,
                   int dimension, QORListValQORBaseUnknown_var& accesses);
void QORBRepDecode(const QORListValQORBaseUnknown_var& supports, int dimension, QORListValQORBaseUnknown_var& accesses);
///@}

/// @name Characteristic sub-elements of a cell or of a face access.
///@{
QORIBRepAccess_var QORBRepDecodeAxis(const QORCell_var& cell, const QORIGeometricalElement_var& element);
QORIBRepAccess_var QORBRepDecodeExtremity(const QORCell_var& cell, const QORIGeometricalElement_var& element);
QORIBRepAccess_var QORBRepDecodePlanarSubElement(const QORCell_var& cell, const QORIGeometricalElement_var& element);
QORIBRepAccess_var QORBRepDecodeAxis(const QORIRSur_var& face);
QORIBRepAccess_var QORBRepDecodeExtremity(const QORIRSur_var& face);
QORIBRepAccess_var QORBRepDecodePlanarSubElement(const QORIRSur_var& face);
///@}
