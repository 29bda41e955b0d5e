#pragma once
// The default graphic properties of a part in memory, nine property sets, and their stored form: a
// versioned byte stream in the part's naming graph. Version 1 is a list of five packed colours, version 2 a
// series of tagged sections; which one is written depends on the release the document is saved for, and
// version 0 means that the release keeps no stream. The sets are filled from the stream, from a theme or
// from another part.

#include <cstdint>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpStream.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORValuesForStandardTheme.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORIZviDefaultGraphicProperties;

class QORZvrDefaultGraphicPropertiesHelper {
 public:
  using MeshObject = QORValuesForStandardTheme::MeshObject;
  using Standards = QORValuesForStandardTheme::Standards;

  QORZvrDefaultGraphicPropertiesHelper() = default;
  QORZvrDefaultGraphicPropertiesHelper(const QORZvrDefaultGraphicPropertiesHelper&) = default;
  QORZvrDefaultGraphicPropertiesHelper& operator=(const QORZvrDefaultGraphicPropertiesHelper&) = default;
  /// Forgets the graph, which it never owned.
  ~QORZvrDefaultGraphicPropertiesHelper();

  // The operations of the part's public interface.
  HRESULT GetDefaultGraphicPropertiesValue(int type, QORVisPropertiesValues& values, MeshObject object) const;
  HRESULT SetDefaultGraphicPropertiesValue(int type, const QORVisPropertiesValues& values, MeshObject object);
  HRESULT AreDefaultGraphicPropertiesValuated(unsigned char& valuated) const;
  HRESULT LoadStandardGraphicProperties(Standards standard, QORValuesForStandardTheme* values);
  HRESULT RetrieveStandardGraphicPropertiesUsed(Standards& standard) const;
  HRESULT ResetQORVisPropertiesValues(int type, MeshObject object);
  HRESULT TransferDefaultGraphicPropertiesFrom(QORBaseUnknown_var& source);

  /// Reads the stored stream; when none is stored, takes the legacy theme without writing.
  HRESULT Init();
  HRESULT ReadStream();
  HRESULT WriteStream();
  HRESULT ReadStreamV1(const _SEQUENCE_octet& bytes);
  HRESULT ReadStreamV2(const _SEQUENCE_octet& bytes);
  HRESULT WriteStreamV1(_SEQUENCE_octet& bytes) const;
  HRESULT WriteStreamV2(QORBrpStream& stream) const;
  HRESULT SetQORBrpGraph(QORBrpGraph* graph);
  HRESULT SetIsWritingStreamInGraphAttributeDenied(unsigned char denied);
  /// Splits r·2^24 + g·2^16 + b·2^8 + a into r, g, b and a, each truncated.
  static HRESULT ConvertDoubleToListOfColorAndOpacity(double value, QORRawCollint& colorAndOpacity);

 private:
  /// Chooses the version that the release the document is saved for reads.
  HRESULT detectVersionStreamToWrite();
  /// Copies the valuated properties that the set keeps, as the version to write allows.
  HRESULT StoreData(int type, const QORVisPropertiesValues& values, MeshObject object);
  /// Clears the standard, chooses the version and stores: one step of a load.
  HRESULT StoreStep(int type, const QORVisPropertiesValues& values, MeshObject object);
  /// Gives the sets that a version-1 stream does not hold their legacy values.
  void fillUnusedPropertiesWithDefaultValues();
  void EmptyAllSets();
  QORVisPropertiesValues* Set(int type, MeshObject object);
  const QORVisPropertiesValues* Set(int type, MeshObject object) const;

  // Loaders of the themes.
  HRESULT LoadUserDefaultGraphicProperties(QORValuesForStandardTheme* values);
  HRESULT LoadLumoDefaultGraphicProperties();
  HRESULT LoadTekaDefaultGraphicProperties(Standards standard);
  /// Runs a loader: empties the sets, denies writing while it runs, records the standard when it succeeds.
  template <class Steps>
  HRESULT Load(Standards standard, Steps&& steps);
  /// Takes the sets of a part whose values came from no theme (standard 0) or from user values (3).
  HRESULT CopyFromPart(QORIZviDefaultGraphicProperties& source, Standards standard, int backward,
                       const QORString& target);
  void SetEdgeWidths(unsigned int width);

  // Sections of a version-2 stream.
  HRESULT WriteSection(QORBrpStream& stream, int type) const;
  HRESULT ReadSection(QORBrpStream& stream, int type);

  QORVisPropertiesValues solidMesh_;
  QORVisPropertiesValues surfaceMesh_;
  QORVisPropertiesValues volumeMesh_;
  QORVisPropertiesValues solidEdge_;
  QORVisPropertiesValues surfaceEdge_;
  QORVisPropertiesValues volumeEdge_;
  QORVisPropertiesValues line_;
  QORVisPropertiesValues point_;
  QORVisPropertiesValues assembly_;
  std::int32_t standardUsed_ = QORValuesForStandardTheme::NoStandard;
  unsigned char writingDenied_ = 0;
  QORBrpGraph* graph_ = nullptr;
  std::int32_t versionToWrite_ = 0;
};
