#pragma once
// The access object of a volume.

#include "Host/Features/QORIAlias.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessKindAlias.h"

/// A volume of a feature's result, as the factory makes it. It gives its sub-elements by its own rules, finds
/// its forms in other results through the genealogy finder or through the domains it is named by, and is
/// featurized on the last feature only when a domain names it.
class QORVolumeImpl : public QORBRepAccessImpl, public virtual QORIZviUseVolumeAccess, public virtual QORIAlias {
  QOR_CLASS(QORVolumeImpl);

 public:
  QORVolumeImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORReportSelect* selector,
                QORBrpScope* scope, const QORListPtrQORBrpObject& nodes, QORMfBRepSelectInitMode initMode,
                double version)
      : QORBRepAccessImpl(namingContext, topology, selector, scope, nodes, MfVolumeElement, initMode, version) {}

  void SetAlias(const QORUnicodeString& alias) override { QORBRepAccessRootImpl::SetAlias(alias); }
  QORUnicodeString GetAlias() override { return QORBRepAccessKindAlias(*this, "FeatureVOLUME", true); }
  using QORBRepAccessImpl::IsDefinedByDomainName;
  HRESULT IsDefinedByDomainName(int& flag) override { return QORBRepAccessImpl::IsDefinedByDomainName(flag); }

  /// The volume accesses of the volume cells of domain accesses.
  HRESULT GetBAVolumesFromBADomains(const QORList<QORHandle<QORIBRepAccess>>& domains,
                                    QORList<QORHandle<QORIBRepAccess>>& volumes);

  QORISpecObject_var FeaturizeF(int unused1, int unused2) override;
  QORISpecObject_var FeaturizeF(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeF() override;
  QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& other, std::uint32_t mode) override;
  /// Only a volume named by a domain has a creating feature.
  QORISpecObject_var GetBRepLastFeature() override;
  QORListValQORBaseUnknown_var GetBRepsOfDimension(QORBrpScope* scope, int dimension, QORMfBRepType type) override;
  QORList<QORHandle<QORIBRepAccess>> GetBRepAncestors(const QORISpecObject_var& feature, int reportType,
                                                      int navigationMode) override;
  QORList<QORHandle<QORIBRepAccess>> GetBRepAncestors(const QORISpecObject_var& feature, int reportType) override;
  QORList<QORHandle<QORIBRepAccess>> UnGroup(const QORISpecObject_var& feature, int reportType,
                                             int navigationMode) override;
  QORList<QORHandle<QORIBRepAccess>> UnGroup(const QORISpecObject_var& feature, int reportType) override;

 private:
  /// Genealogy mode 1 for ancestors, 2 for descendants.
  QORList<QORHandle<QORIBRepAccess>> GetGenealogy(const QORISpecObject_var& feature, int reportType, int navigationMode,
                                                  int genealogyMode);
  QORListValQORBaseUnknown_var CellAccesses(QORBrpScope* resolution, int dimension, QORMfBRepType type,
                                            QORMfBRepAccessElementType element);
};
