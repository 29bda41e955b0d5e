#pragma once
// The base of the characteristic sub-element accesses: the axis, the extremity and the planar sub-element.

#include <cstdint>

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Modeler/Delegation/QORIZviFeaturize.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessRootImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORIAlternateSelection.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicAxis.h"

/// Designates a piece of geometry derived from a face or an edge of a feature's result, on the access of that
/// face or edge (its supporting access). It keeps the supporting access and the characteristic geometry it
/// computed from it, follows the support's validity, and answers almost every question by asking the
/// support. The kinds give their element type, their label letter, their geometry and their featurization.
class QORBRepAccessSubElemImpl : public QORBRepAccessRootImpl,
                                 public virtual QORIFeaturize,
                                 public virtual QORIZviFeaturize,
                                 public virtual QORIDump,
                                 public virtual QORIAlias,
                                 public virtual QORIAlternateSelection,
                                 public virtual QORIMove,
                                 public virtual QORIOrientation {
  QOR_CLASS(QORBRepAccessSubElemImpl);

 public:
  /// The selector is not kept: a sub-element is named by its support.
  QORBRepAccessSubElemImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology,
                           QORReportSelect* selector, QORBrpScope* scope, QORMfBRepAccessElementType type,
                           QORMfBRepSelectInitMode initMode, double version);
  ~QORBRepAccessSubElemImpl() override;

  /// True when the supporting access is set.
  bool HasSupport() const { return static_cast<bool>(support_); }
  QORBaseUnknown_var GetCharacteristicGeometry() const { return geometry_; }
  /// Computes the characteristic geometry when none is held, then restores the delegation in reuse mode.
  void ComputeCharacteristicGeometry();

  /// @name Host object.
  ///@{
  int IsNull() override;
  /// The symbolic-link identifier of the sub-element access itself.
  void GetIdentifier(_SEQUENCE_octet& octets, std::uint8_t& flag) override;
  ///@}

  /// @name Root operations.
  ///@{
  void Invalidate() override;
  void SetModelerLevel(std::int32_t level) override;
  ///@}

  /// @name The operations of the kinds.
  ///@{
  /// The supporting access as a public face; S_OK also when there is none, E_FAIL after a caught error.
  virtual HRESULT GetSupportingFace(QORIZviUseRSur_var& face);
  /// The persistent feature of the sub-element, on the support feature when one is given; the base raises.
  virtual QORISpecObject_var FeaturizeSubElement(const QORBaseUnknown_var& support, std::uint32_t mode);
  void Dump(int mode) override;
  QORListValQORBaseUnknown_var GetAlternateSelectionObjects() override;
  QORList<QORUnicodeString> GetAlternateSelectionNames() override;
  void SetAlternateSelection() override {}
  /// The kind's geometry as a temporary geometry of the access into `geometry`; the base raises.
  virtual int CreateTemporaryGeometry(QORBaseUnknown_var& geometry);
  /// The kind's letter in labels and naming references; the base raises.
  virtual const QORUnicodeString& GetKindLetter();
  ///@}

  // The access operations: most are the support's answers; a sub-element computes no resolution key of its
  // own and has no result to compare.
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessOverrides.inc"

  /// @name QORIZviFeaturize: a sub-element is built under no contract.
  ///@{
  HRESULT BuildBrepFtr(const QORBaseUnknown_var&, const QORIZviContract_var&, QORIMfBRep_var&) override {
    return E_FAIL;
  }
  ///@}

  // QORIFeaturize: the face and relimited forms go to the kind; the border, wire and reserved forms give null.
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeNoBorderForms.inc"
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeOverrides.inc"

  /// @name QORIConnector: the sub-element evaluates and connects itself; the rest is the root's.
  ///@{
  QORListValQORBaseUnknown_var& Evaluate(QORListValQORBaseUnknown_var& list, const QORUnicodeString& name,
                                         const QORMathTransformation* transformation) override;
  QORBaseUnknown_var GetConnectedObject() override;
  ///@}

  /// @name QORIMove: the sub-element moves as its support does; without support nothing moves.
  ///@{
  void Move(const QORMathTransformation& transformation) override;
  QORListValQORBaseUnknown_var GetMovable() override;
  ///@}

  /// @name QORIOrientation: the topology services' answers for the access itself, computed at each call.
  ///@{
  int GetOrientation(const QORBody_var& body) override;
  void GetFavoritePoint(double point[3], const QORBody_var& body) override;
  ///@}

  /// @name QORIAlias.
  ///@{
  void SetAlias(const QORUnicodeString& alias) override { QORBRepAccessRootImpl::SetAlias(alias); }
  QORUnicodeString GetAlias() override;
  ///@}

 protected:
  /// The support as a public access; raises the missing-support assertion with `text` when there is none.
  QORIBRepAccess_var SupportOrRaise(const char* text);
  /// The support's private side; raises the missing-support assertion with `text` when there is none.
  QORIBRepAccessPriv_var SupportPrivOrRaise(const char* text);
  /// The support's private side; null when there is none.
  QORIBRepAccessPriv_var SupportPriv();
  /// The kind's alias key in the label catalog.
  virtual const char* GetAliasKey();
  /// The featurize mode with its feature-support bits replaced by the default support.
  static std::uint32_t WithDefaultSupport(std::uint32_t mode);

 private:
  void TraceSwap(const char* state);
  void DumpFull(int mode, QORBrpObject* supportNode, const std::string& versionTag);
  void DumpLine(int mode, QORBrpObject* supportNode, const std::string& versionTag);

  QORBaseUnknown_var support_;
  QORBaseUnknown_var geometry_;
};
