#pragma once
// A picture as the module hands it to the report and screen layers: the encoded bytes of a
// PNG, JPEG or BMP image, decoded by whoever draws it.
#include <memory>
#include <string>

class TBitmap {
public:
  // Exception "Formato de imagem não reconhecido" when the bytes are none of the three.
  static std::unique_ptr<TBitmap> FromData(std::string data);

  const std::string& Data() const { return data_; }
  // "png", "jpeg" or "bmp".
  const char* Format() const;

private:
  explicit TBitmap(std::string data) : data_(std::move(data)) {}
  std::string data_;
};
