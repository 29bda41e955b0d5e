#pragma once
// A cell of a feature's result (a vertex, an edge, a face, a volume) as a knowledge instance of the
// package "Topology": named after the feature it belongs to, with its owner, its B-rep access object and
// its graphic properties (colour, layer, show, pick), which the knowledge engine may also write.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Knowledge/QORKnqInstanceAdapter.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORPathElement.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORIVisProperties;

class QORZvKnqCellAsInstance : public QORKnqInstanceAdapter, public QORIAlias, public QORIBuildPath {
  QOR_CLASS(QORZvKnqCellAsInstance);

 public:
  /// The path leads to the B-rep access object of the cell or, failing one, to the feature whose result
  /// holds it; either may be null.
  QORZvKnqCellAsInstance(QORCell_var cell, QORPathElement_var path);
  QORZvKnqCellAsInstance(const QORZvKnqCellAsInstance&) = delete;
  QORZvKnqCellAsInstance& operator=(const QORZvKnqCellAsInstance&) = delete;

  QORIType_var Type() override;
  QORIValue_var GetValue(const QORUnicodeString& name) override;
  HRESULT SetValue(const QORUnicodeString& name, const QORIValue_var& value) override;

  /// The type's name, followed by the alias of the feature for a cell of a known feature.
  QORUnicodeString GetAlias() override;
  /// The alias follows the feature: setting it does nothing.
  void SetAlias(const QORUnicodeString&) override {}

  /// The instance's own path, whatever the context.
  HRESULT BuildPath(const QORPathElement* context, QORPathElement_var& path) override;

  const QORCell_var& GetCell() const { return cell_; }

 private:
  /// The feature the cell belongs to, through the B-rep access object on the path; null when unknown.
  QORISpecObject_var Owner() const;
  /// The element of the path that carries the graphic properties; null when none.
  QORHandle<QORIVisProperties> PropertiesOwner() const;
  /// The value of one graphic attribute; null when the path has no properties owner.
  QORIValue_var ReadGraphic(const QORUnicodeString& name) const;
  /// The B-rep access object just above the leaf of the path; null when none.
  QORIValue_var ReadBRep() const;
  /// Fills `values` with the new value of one graphic attribute; the first failure met.
  HRESULT FillGraphic(const QORUnicodeString& name, const QORIValue_var& value, QORIVisProperties& owner,
                      QORVisPropertiesValues& values) const;

  const QORCell_var cell_;
  const QORPathElement_var path_;
};

/// Makes and reads back the knowledge instances of cells.
class QORMfKnqServices {
 public:
  QORMfKnqServices() = delete;

  /// The instance of a cell of a body, through its B-rep access object in the part container; E_FAIL,
  /// with the output left alone, for a container that is no part container or a cell that cannot be
  /// decoded or has no path. An empty cell gives an empty output and S_OK.
  static HRESULT CreateInstanceFromCell(QORIInstance_var& instance, const QORCell_var& cell, const QORBody_var& body,
                                        const QORIContainer_var& container);
  /// The cell of the cell instance that a parameter holds; empty for anything else.
  static QORBaseUnknown_var GetObjectFromParameter(const QORHandle<QORIKnqParm>& parameter);
};
