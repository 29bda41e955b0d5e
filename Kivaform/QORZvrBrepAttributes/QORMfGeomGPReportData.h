#pragma once
// The graphic-property data of a report that copies, imports or rebuilds a feature's result: it reads the
// colours and opacities of the source faces, records them per naming node of the source scope, and writes
// them onto nodes of the target with priority 60 and the node's own key as owner, so that colours carried by
// a report win over the colour of the target scope. It also keeps the synchronisation stamp "_BRepTS" of an
// imported feature, which tells whether the import's colours and attributes are still in step with the part
// they come from.

#include <cstdint>
#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORGPReportData.h"
#include "Host/Runtime/QORUuid.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPOperator.h"
#include "Kivaform/QORZvrBrepReport/QORBrpVisuAndEffectHashTable.h"

class QORBrpGraph;
class QORIKnqParm;
class QORBrpScope;

class QORMfGeomGPReportData : public QORGPReportData {
 public:
  /// The priority with which colours carried by a report are written on nodes.
  static constexpr std::uint16_t kReportPriority = 60;

  explicit QORMfGeomGPReportData(const QORBaseUnknown_var& feature);
  ~QORMfGeomGPReportData() override;
  QORMfGeomGPReportData(const QORMfGeomGPReportData&) = delete;
  QORMfGeomGPReportData& operator=(const QORMfGeomGPReportData&) = delete;

  /// Records the graphic properties of a node key: packed colour (red × 2^24 + green × 2^16 + blue × 2^8 +
  /// opacity), an owner identifier that passes to the records, and three flags. E_FAIL when the records
  /// cannot be made.
  virtual HRESULT StoreVisuAndEffect(unsigned int key, unsigned int packed, std::unique_ptr<QORUuid> owner,
                                     unsigned char flag1, unsigned char flag2, unsigned char flag3);

  /// @name Applicative attributes on naming nodes.
  /// An attribute is node data under "KNQ" followed by its name, holding the parameter stream: a version (1),
  /// the kind (1 integer, 2 real, 3 string, 0 other), the parameter's name and its value as text. A stream
  /// written in the other byte order reads its version as 256.
  ///@{
  /// The data key of the attribute of that name.
  static _SEQUENCE_octet KnqKey(const QORUnicodeString& name);
  /// The parameter stream of `parameter`; E_FAIL without parameter.
  static HRESULT EncodeKnqParm(const QORHandle<QORIKnqParm>& parameter, _SEQUENCE_octet& data);
  /// A volatile parameter read from a parameter stream into `parameter`, which must come empty. E_FAIL for
  /// damaged data, another version or a kind other than integer, real and string.
  static HRESULT DecodeKnqParm(QORHandle<QORIKnqParm>& parameter, const _SEQUENCE_octet& data);
  ///@}

  /// Takes the part configuration of `feature` (weakly kept) as the reference configuration.
  HRESULT SetFeatureReferenceForConfig(const QORBaseUnknown_var& feature);

  /// Records the legacy per-face colours of `feature`'s faces in `scope` for the nodes of those faces.
  /// Modes 1 and 2 record alike; any other mode fails at the first face whose colour is not the default.
  HRESULT StoreGPInReportLumo(const QORBaseUnknown_var& feature, QORBrpScope* scope, int priorityLevel, int mode);
  /// The colours that the visual properties of `feature`'s B-rep accesses give the faces: `found` receives
  /// the coloured faces, `values` their colours by tag (it must come empty).
  HRESULT GetColorOnFacesFromSpec(const QORBaseUnknown_var& feature, const QORListValQORBaseUnknown_var& faces,
                                  QORListValQORBaseUnknown_var& found, QORZvrGPValuesByTag& values);

  /// Writes a packed colour on the node in the legacy form: the node's own colour and opacity.
  HRESULT WriteGPLumoOnNode(QORBrpObject* node, unsigned int packed);
  /// Writes a packed colour on the node through a computer of `scope`: the colour unless `skipColor`, the
  /// opacity unless `skipOpacity`.
  HRESULT WriteTekaGPOnNode(QORBrpObject* node, QORBrpScope* scope, unsigned int packed, QORUuid* owner,
                            unsigned char skipColor, unsigned char skipOpacity, unsigned char third);

  /// The nodes of the scope of `feature`'s result-out feature, and their accesses, in step.
  HRESULT GetBRepListFromFeature(const QORBaseUnknown_var& feature, QORListPtrQORBrpObject& nodes,
                                 QORListValQORBaseUnknown_var& accesses);
  /// Sets `intra` to 1 when the imported feature and `target` lie in the same feature container; leaves it
  /// as it was otherwise.
  HRESULT IsIntraPartCCP(const QORBaseUnknown_var& target, unsigned char& intra);

  /// @name The synchronisation stamp "_BRepTS" of the imported feature.
  ///@{
  /// The stamp (seconds since the epoch, whole), -1 when the import never synchronised.
  HRESULT GetStoredSynchroStamp(std::int64_t& stamp);
  /// 1 when the stamp is the current time stamp of the source's part.
  HRESULT IsSynchroAttributesUpToDate(const QORBaseUnknown_var& source, unsigned char& upToDate);
  /// -1 while the import is updated.
  HRESULT ResetSynchroAttributesStatusAtImportUpdate();
  /// Writes the current time stamp of the source's part.
  HRESULT UpdateSynchroAttributesStatus(const QORBaseUnknown_var& source);
  ///@}

 protected:
  QORBrpVisuAndEffectHashTable* VisuAndEffect() const { return records_.get(); }
  /// Whether a reference feature for the configuration is still known.
  bool HasPartReference();

 private:
  /// The faces that the operator found, or `GetColorOnFacesFromSpec` gave, join the faces to colour.
  HRESULT TakeFoundFaces(const QORListValQORBaseUnknown_var& found, QORZvrGPValuesByTag& values,
                         QORListValQORBaseUnknown_var& toColor, QORZvrGPValuesByTag& colours, int firstCode);
  /// Records one face's colour for each of its nodes in the scope.
  HRESULT RecordFaceColour(const QORBaseUnknown_var& face, QORBrpScope* scope, unsigned int packed, int mode);
  /// The attribute access of the imported feature, or empty.
  QORISpecObject_var ImportedSpec() const;

  std::unique_ptr<QORBrpVisuAndEffectHashTable> records_;
  QORWeakRef<QORBaseUnknown> reference_;
  QORSoftwareConfiguration_var configuration_;
  QORSoftwareConfiguration_var referenceConfiguration_;
};
using QORMfGeomGPReportData_var = QORHandle<QORMfGeomGPReportData>;
