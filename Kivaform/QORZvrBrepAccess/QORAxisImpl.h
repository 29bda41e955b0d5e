/*
 * Declares three sibling accesses that designate geometry derived from a supporting cell, not the
 * cell itself. Each constructor hands all its arguments, plus the element type of its class, to
 * QORBRepAccessSubElemImpl and sets nothing else. Support queries are forwarded to that base,
 * while geometry, featurization, naming and sameness are overridden per kind. The factory's
 * BuildSubElement builds a characteristic access on its supporting cell unless a registered one
 * can be reused.
 */
#pragma once
// The characteristic sub-element accesses: the axis of a face or an edge, the extremity and the planar
// sub-element.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessSubElemImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicAxis.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicExtremity.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicPlanarSubElement.h"

/// The axis line of a supporting face or edge.
class QORAxisImpl : public QORBRepAccessSubElemImpl,
                    public virtual QORICharacteristicAxis,
                    public virtual QORIZviUseCharacteristicAxis {
  QOR_CLASS(QORAxisImpl);

 public:
  // The topology is the supporting face or edge. The element type goes to the base as an argument
  // because a virtual GetElementType call made while the base is being constructed would not reach
  // this class.
  QORAxisImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
              QORBrpScope* scope, QORMfBRepSelectInitMode initMode, double version)
      : QORBRepAccessSubElemImpl(namingContext, topology, selector, scope, MfAxisElement, initMode, version) {}

  /// 1, with a breadcrumb that says a surface would fit better.
  QORMfBRepAccessElementType GetElementType() override { return MfAxisElement; }
  // The qualified name is essential: an unqualified call would dispatch back to this override and
  // recurse without end.
  HRESULT GetSupportingFace(QORIZviUseRSur_var& face) override {
    return QORBRepAccessSubElemImpl::GetSupportingFace(face);
  }
  int GetDimension() override;
  int CreateTemporaryGeometry(QORBaseUnknown_var& geometry) override;
  QORISpecObject_var FeaturizeSubElement(const QORBaseUnknown_var& support, std::uint32_t mode) override;
  QORHandle<QORNamingReference> GetNamingReference(QORMfBRepType type, int kind) override;
  // Goes through the two-argument overload, so a change there also reaches callers that pass
  // nothing. Both are declared because declaring one alone would hide the other in this class.
  QORHandle<QORNamingReference> GetNamingReference() override { return GetNamingReference(MfRelimitedBRepType, 1); }
  bool IsSameBRep(const QORHandle<QORIBRepAccess>& other) override;
  bool IsSameBRepLabel(const QORHandle<QORIBRepAccess>& other, QORMfBRepType type) override;
  int IsEqual(QORBaseUnknown* other) override;
  // Returns a reference, so the string has to outlive the call; a local would leave the caller
  // with a dangling reference.
  const QORUnicodeString& GetKindLetter() override;
  QORIBRepAccess_var GetSupportingBRepAccess() override { return QORBRepAccessSubElemImpl::GetSupportingBRepAccess(); }
  // Of the three classes, only the axis overrides this query.
  QORIRSur_var GetSupportingRSur() override;

 protected:
  const char* GetAliasKey() override { return "FeatureAXIS"; }
};

/// The characteristic point of a supporting edge or face.
class QORExtremityImpl : public QORBRepAccessSubElemImpl,
                         public virtual QORICharacteristicExtremity,
                         public virtual QORIZviUseCharacteristicExtremity {
  QOR_CLASS(QORExtremityImpl);

 public:
  // Same parameters in the same order as its two siblings, which lets one template construct any
  // of them.
  QORExtremityImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
                   QORBrpScope* scope, QORMfBRepSelectInitMode initMode, double version)
      : QORBRepAccessSubElemImpl(namingContext, topology, selector, scope, MfExtremityElement, initMode, version) {}

  // Must stay equal to the type the constructor passes to the base, or the two would disagree
  // about the kind of access.
  QORMfBRepAccessElementType GetElementType() override { return MfExtremityElement; }
  HRESULT GetSupportingFace(QORIZviUseRSur_var& face) override {
    return QORBRepAccessSubElemImpl::GetSupportingFace(face);
  }
  // Dimension of the designated point, not of its support: an extremity on a face gives 0,
  // although the face itself has dimension 2.
  int GetDimension() override { return 0; }
  int CreateTemporaryGeometry(QORBaseUnknown_var& geometry) override;
  QORISpecObject_var FeaturizeSubElement(const QORBaseUnknown_var& support, std::uint32_t mode) override;
  QORHandle<QORNamingReference> GetNamingReference(QORMfBRepType type, int kind) override;
  QORHandle<QORNamingReference> GetNamingReference() override { return GetNamingReference(MfRelimitedBRepType, 1); }
  bool IsSameBRep(const QORHandle<QORIBRepAccess>& other) override;
  bool IsSameBRepLabel(const QORHandle<QORIBRepAccess>& other, QORMfBRepType type) override;
  int IsEqual(QORBaseUnknown* other) override;
  // The axis class does not override this and keeps the inherited answer.
  QORList<QORUnicodeString> GetAlternateSelectionNames() override;
  const QORUnicodeString& GetKindLetter() override;
  QORIBRepAccess_var GetSupportingBRepAccess() override { return QORBRepAccessSubElemImpl::GetSupportingBRepAccess(); }

 protected:
  // A string literal with static lifetime, so the caller must not free it.
  const char* GetAliasKey() override { return "FeatureEXTREMITY"; }
};

/// The characteristic plane of a supporting face.
class QORPlanarSubElementImpl : public QORBRepAccessSubElemImpl,
                                public virtual QORICharacteristicPlanarSubElement,
                                public virtual QORIZviUseCharacteristicPlanarSubElement {
  QOR_CLASS(QORPlanarSubElementImpl);

 public:
  QORPlanarSubElementImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology,
                          QORReportSelect* selector, QORBrpScope* scope, QORMfBRepSelectInitMode initMode,
                          double version)
      : QORBRepAccessSubElemImpl(namingContext, topology, selector, scope, MfPlanarSubElementElement, initMode,
                                 version) {}

  QORMfBRepAccessElementType GetElementType() override { return MfPlanarSubElementElement; }
  HRESULT GetSupportingFace(QORIZviUseRSur_var& face) override {
    return QORBRepAccessSubElemImpl::GetSupportingFace(face);
  }
  // Constant because the support is a face and the designated element a plane, both of dimension
  // 2.
  int GetDimension() override { return 2; }
  int CreateTemporaryGeometry(QORBaseUnknown_var& geometry) override;
  QORISpecObject_var FeaturizeSubElement(const QORBaseUnknown_var& support, std::uint32_t mode) override;
  QORHandle<QORNamingReference> GetNamingReference(QORMfBRepType type, int kind) override;
  QORHandle<QORNamingReference> GetNamingReference() override { return GetNamingReference(MfRelimitedBRepType, 1); }
  bool IsSameBRep(const QORHandle<QORIBRepAccess>& other) override;
  bool IsSameBRepLabel(const QORHandle<QORIBRepAccess>& other, QORMfBRepType type) override;
  int IsEqual(QORBaseUnknown* other) override;
  QORList<QORUnicodeString> GetAlternateSelectionNames() override;
  const QORUnicodeString& GetKindLetter() override;
  QORIBRepAccess_var GetSupportingBRepAccess() override { return QORBRepAccessSubElemImpl::GetSupportingBRepAccess(); }

 protected:
  // Differs from the axis and extremity keys; a new sibling class needs its own key to stay
  // distinguishable.
  const char* GetAliasKey() override { return "FeaturePLANARSUBELEMENT"; }
};
