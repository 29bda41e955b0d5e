#pragma once
// The records of the B-rep mode container: what the light design mode knows of a part by number. One head,
// one record per tool (bodies and sets, and the part itself), one per feature, and for sketches the stamps
// of their axis and of their 2D elements.

#include <cstdint>
#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"

/// The value every integer of a feature, axis and sub-element record starts at.
inline constexpr std::int32_t kZvrBRepModeUnset = -12;

/// The format version and the part's information: [1] its number, [2] 1 for a sheet-metal part, [3] the number
/// of its main body.
class QORZvrBRepModeContHead : public QORBaseUnknown {
  QOR_CLASS(QORZvrBRepModeContHead);

 public:
  std::int32_t GetVersion() const { return version_; }
  const QORRawCollint& GetInfos() const { return infos_; }
  /// The number of integers the head takes in a stream: its infos and the version.
  int StreamSize() const { return infos_.Size() + 1; }
  /// E_FAIL without a list.
  HRESULT SetInfos(const QORRawCollint* infos);
  /// Stores the version only while it is not set (-1); E_FAIL once it is.
  HRESULT SetVersionOnce(std::int32_t version);
  void Reset();

 private:
  std::int32_t version_ = -1;
  QORRawCollint infos_;
};
using QORZvrBRepModeContHead_var = QORHandle<QORZvrBRepModeContHead>;

/// A tool (a body or a set) or the part; its fields start at -1.
class QORZvrBRepModeContTool : public QORBaseUnknown {
  QOR_CLASS(QORZvrBRepModeContTool);

 public:
  /// Columns of the tool section of streams from version 3 on.
  static constexpr int kColumns = 7;

  std::int32_t toolNumber = -1;
  std::int32_t mainResult = -1;
  std::int32_t unfoldedResult = -1;
  std::int32_t toolResultOut = -1;
  std::int32_t lastChild = -1;
  std::int32_t fatherBody = -1;
  std::int32_t updateStamp = -1;
};
using QORZvrBRepModeContTool_var = QORHandle<QORZvrBRepModeContTool>;

/// A 2D element of a sketch: its name read as a number, its number and its stamp.
class QORZvrBRepModeContSubElement : public QORBaseUnknown {
  QOR_CLASS(QORZvrBRepModeContSubElement);

 public:
  /// Integers per sub-element in a stream.
  static constexpr int kStreamSize = 3;

  std::int32_t name = kZvrBRepModeUnset;
  std::int32_t diezele = kZvrBRepModeUnset;
  std::int32_t stamp = kZvrBRepModeUnset;
};
using QORZvrBRepModeContSubElement_var = QORHandle<QORZvrBRepModeContSubElement>;
using QORZvrBRepModeContSubElements = QORList<QORZvrBRepModeContSubElement_var>;

/// The axis of a sketch: its stamp, its number and the sketch's 2D elements.
class QORZvrBRepModeContAxis : public QORBaseUnknown {
  QOR_CLASS(QORZvrBRepModeContAxis);

 public:
  /// Integers per axis in a stream.
  static constexpr int kStreamSize = 4;

  std::int32_t axisStamp = kZvrBRepModeUnset;
  std::int32_t axisNumber = kZvrBRepModeUnset;
  /// Null until set; setting it drops the previous list.
  std::unique_ptr<QORZvrBRepModeContSubElements> subElements;
};
using QORZvrBRepModeContAxis_var = QORHandle<QORZvrBRepModeContAxis>;

/// A feature, or a separator (number -1) of the four records a feature of a body makes.
class QORZvrBRepModeContFeature : public QORBaseUnknown {
  QOR_CLASS(QORZvrBRepModeContFeature);

 public:
  std::int32_t featureNumber = kZvrBRepModeUnset;
  std::int32_t associatedTool = kZvrBRepModeUnset;
  std::int32_t updateStamp = kZvrBRepModeUnset;
  QORZvrBRepModeContAxis_var axis;
  std::uint8_t isAShape = 0;
  /// In a result-out record: its shape's number; in a shape record: its result-out's.
  std::int32_t shape = kZvrBRepModeUnset;
  std::int32_t resultOut = kZvrBRepModeUnset;
  /// Read only from streams of version 4 and later.
  std::int32_t sortingNumber = kZvrBRepModeUnset;
};
using QORZvrBRepModeContFeature_var = QORHandle<QORZvrBRepModeContFeature>;

using QORZvrBRepModeContTools = QORList<QORZvrBRepModeContTool_var>;
using QORZvrBRepModeContFeatures = QORList<QORZvrBRepModeContFeature_var>;
