/*
 * Builds sprites and converts their pixel rectangle into texture coordinates.
 */
#include "engine/graphics/sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, glm::vec2 pivot,
                                       float pixelsPerUnit) {
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->name = texture ? texture->name : std::string();
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  // Zero, negative and NaN all fail this test and get the default, so size() never divides by
  // zero.
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
  // Measured before the move below empties the pointer.
  Rect whole =
      texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())) : Rect();
  return Create(std::move(texture), whole);
}

glm::vec2 Sprite::uvMin() const {
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return glm::vec2(0.0f);
  // A rect from x = 32 to 64 on a texture 128 wide gives 0.25 here and 0.5 in uvMax().
  return rect_.min() / glm::vec2(texture_->width(), texture_->height());
}

glm::vec2 Sprite::uvMax() const {
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return glm::vec2(1.0f);
  return rect_.max() / glm::vec2(texture_->width(), texture_->height());
}

}  // namespace engine
