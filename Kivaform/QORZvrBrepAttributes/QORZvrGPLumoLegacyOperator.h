#pragma once
// The legacy per-face graphic-property operator: colours in the part document's visu-body container, the
// visualization tree and the faces' own visual properties, for parts whose colours do not live on naming
// nodes. It finds the cells that a feature itself coloured, following the features that copy faces back to
// it, carries the colours of an import's nodes to the cells of its result, finds the face that covers a face
// of a solid, knows the legacy default colours and finds the faces of a B-rep feature whose reference
// failed. It holds no data.

#include "Host/Naming/QORBrpBucketTable.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPOperator.h"

/// A colour of the legacy storage, each component 0 to 255.
struct QORZvrLegacyColor {
  unsigned int red = 0;
  unsigned int green = 0;
  unsigned int blue = 0;
};

class QORZvrGPLumoLegacyOperator : public QORZvrGPOperator {
 public:
  /// @name The default colours of the legacy storage, by what the master feature makes
  ///@{
  static constexpr QORZvrLegacyColor SolidDefault{210, 210, 255};
  static constexpr QORZvrLegacyColor ShapeDefault{243, 254, 177};
  static constexpr QORZvrLegacyColor VolumeDefault{176, 140, 185};
  static constexpr unsigned int OpacityDefault = 255;
  ///@}

  ~QORZvrGPLumoLegacyOperator() override;

  /// The colour recorded with the visu-body container for each face whose feature is shown, else the
  /// face's own; -1 where neither gives one. S_OK when every face got a colour, S_FALSE when some did.
  HRESULT GetColorOnFaces(QORListPtrQORIBRepAccess& faces, QORRawCollint& red, QORRawCollint& green,
                          QORRawCollint& blue, QORRawCollint& opacity) override;

  /// The colours of the cells' faces, by cell tag in `values`: recorded with the document's visu-body
  /// container (at level 0, for a shown feature), else by the visualization tree of the feature's master
  /// with the part's defaults for what a record leaves unset. The found faces move to `found`; at level 0
  /// `cells` keeps the faces still without colour, otherwise it comes back empty. `search` ends at 0 when
  /// the features' own properties need not be asked.
  HRESULT GetColorOnFacesAndReturnNotFoundCells(QORISpecObject_var feature, QORListValQORBaseUnknown_var& cells,
                                                QORListValQORBaseUnknown_var& found, QORZvrGPValuesByTag& values,
                                                int priorityLevel, unsigned char* search) override;
  HRESULT GetLumoColorsOnNodes(const QORISpecObject_var& import, const QORISpecObject_var& result,
                               QORListValQORBaseUnknown_var& cells, std::unique_ptr<QORRawCollPV>& values,
                               unsigned char& flag, QORZvrUnGroupOperator* ungroup) override;
  /// Appends the first cell of each node whose colour the feature gave, following back the patterns, user
  /// features, coverings and (with `mirror` 1 or the PropagateImportColorOnMirror variable) mirrors that
  /// copied it; with `path`, the nodes met from the one node given are recorded instead. E_FAIL when no
  /// cell is listed.
  HRESULT GetCellsToColor(QORListPtrQORBrpObject& nodes, const QORISpecObject_var& feature,
                          QORListValQORBaseUnknown_var& cells, QORListPtrQORBrpObject* path,
                          unsigned char mirror) override;
  HRESULT GetCellsForColors(const QORISpecObject_var& feature, const QORISpecObject_var& other,
                            QORListValQORBaseUnknown_var& cells, QORZvrUnGroupOperator* ungroup) override;
  HRESULT IsDefaultGPLumo(const QORISpecObject_var& feature, unsigned int red, unsigned int green, unsigned int blue,
                          unsigned int opacity, unsigned char& defaultColor, unsigned char& defaultOpacity) override;
  HRESULT GetBRepForCovering(QORIBRepAccess_var face, QORIVisProperties*& properties, int geometryType,
                             unsigned char force, QORIBRepAccess_var& covering) override;
  HRESULT GetColorFromBRepAttributes(QORISpecObject_var& import, QORISpecObject_var& result,
                                     QORListValQORBaseUnknown_var& cells, std::unique_ptr<QORRawCollPV>* values,
                                     QORZvrUnGroupOperator* ungroup) override;
  HRESULT SolveBrepFeatureIfFailed(QORISpecObject* target, QORIMfBRep_var& brep, QORListPtrQORCell& cells) override;

  /// Whether the master of the face's feature is shown (0 for hidden), the answers kept by feature number in
  /// the table.
  static HRESULT IsFeatureOfBrepShown(QORIBRepAccess* face, QORBrpBucketTable* table, unsigned char& shown);

 private:
  HRESULT GetColorOnFacesFromVisuTreeAndReturnNotFoundCells(QORISpecObject_var feature,
                                                            QORListValQORBaseUnknown_var& cells,
                                                            QORListValQORBaseUnknown_var& found,
                                                            QORZvrGPValuesByTag& values, int priorityLevel,
                                                            unsigned char* search);
};
