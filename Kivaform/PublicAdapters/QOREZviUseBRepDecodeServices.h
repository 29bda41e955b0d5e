/*
 * The class declared here keeps no data of its own, so a result depends on the arguments of the
 * call alone. An element is designated by a cell with a body or a feature, by a face access, by a
 * label, or by a list of supports, and comes back as one access or a list of them. Overloads share
 * one name and are told apart by argument types and order. Callers reach the class through the
 * instance creator registered under its service name.
 */
#pragma once
// The public decoders, served by the late type "BRepDecodeServices": each checks its arguments and hands them
// to the modeler's decode entry points; a modeler error raised there becomes E_FAIL.

#include "Host/Modeler/BRepAccess/QORIZviUseBRepDecodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrServiceCreateInstance.h"

QOR_SERVICE_CREATE_INSTANCE(QOREZviUseBRepDecodeServicesCreateInstance, "BRepDecodeServices");

class QOREZviUseBRepDecodeServices : public QORIZviUseBRepDecodeServices {
  QOR_CLASS(QOREZviUseBRepDecodeServices);

 public:
  HRESULT BRepDecodeCellInBody(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                               const QORBody_var& body) override;
  // The decode and select types are the caller's choice here; the three-argument form below takes
  // neither.
  HRESULT BRepDecode(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                     const QORIZviMechanicalFeature_var& feature, QORMfBRepDecodeType decodeType,
                     QORMfBRepSelectType selectType) override;
  HRESULT BRepDecode(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                     const QORIZviMechanicalFeature_var& feature) override;
  // The axis, extremity and planar forms come in pairs: one starts from an access already held,
  // the other from a cell and its feature.
  HRESULT BRepDecodeAxis(QORIZviUseBRepAccess_var& access, const QORIZviUseBRepAccess_var& face) override;
  HRESULT BRepDecodeAxis(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                         const QORIZviMechanicalFeature_var& feature) override;
  HRESULT BRepDecodeExtremity(QORIZviUseBRepAccess_var& access, const QORIZviUseBRepAccess_var& face) override;
  HRESULT BRepDecodeExtremity(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                              const QORIZviMechanicalFeature_var& feature) override;
  HRESULT BRepDecodePlanarSubElement(QORIZviUseBRepAccess_var& access, const QORIZviUseBRepAccess_var& face) override;
  HRESULT BRepDecodePlanarSubElement(QORIZviUseBRepAccess_var& access, const QORCell_var& cell,
                                     const QORIZviMechanicalFeature_var& feature) override;
  HRESULT BRepDecode(QORListValQORIZviUseBRepAccess_var& accesses, const QORUnicodeString& label,
                     const QORIZviMechanicalFeature_var& feature) override;
  // Supports come first and results last, the reverse of the other list forms. Both lists have the
  // same type, so only const tells input from output, and swapped arguments can still compile.
  HRESULT BRepDecode(const QORListValQORIZviUseBRepAccess_var& supports, const QORIZviMechanicalFeature_var& feature,
                     int dimension, QORListValQORIZviUseBRepAccess_var& accesses) override;
  HRESULT BRepDecode(const QORListValQORIZviUseBRepAccess_var& supports, int dimension,
                     QORListValQORIZviUseBRepAccess_var& accesses) override;
  // The features and profiles lists share one type with the keys between them, so the compiler
  // will not notice the two being exchanged.
  HRESULT BRepDecode(QORListValQORIZviUseBRepAccess_var& accesses,
                     const QORListValQORIZviMechanicalFeature_var& features, const QORListValQORUnicodeString& keys,
                     const QORListValQORIZviMechanicalFeature_var& profiles,
                     const QORIZviMechanicalFeature_var& feature) override;
};
