#pragma once
// A 2D body moved by the physics world. Its object's transform and the body are one: x, y and the
// z-rotation of the transform are the body's position and angle.
//   - before each step, a transform moved by game code is written into the body (a teleport);
//   - after each step, dynamic and moving kinematic bodies are written back into their transforms.
// The physics body is made on the first step (or query) after the component is enabled, so
// builders can set every field first; it is removed when the component is disabled. Colliders on
// this object and its children (down to the next Rigidbody2D) move with it.
//
// Settings made before the body exists are kept and applied when it is made. A disabled body makes
// its colliders static.
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/behaviour.h"

namespace engine {

namespace detail {
class PhysicsSystem;
class World2D;
struct BodyRecord;
}  // namespace detail

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Behaviour {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  // --- body settings
  RigidbodyType2D bodyType() const { return bodyType_; }
  void bodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void isKinematic(bool kinematic) { bodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
  float gravityScale() const { return gravityScale_; }
  void gravityScale(float scale);
  // Kilograms; must be above zero (smaller values are refused with a message).
  float mass() const { return mass_; }
  void mass(float kilograms);
  float drag() const { return drag_; }  // linear damping
  void drag(float value);
  float angularDrag() const { return angularDrag_; }
  void angularDrag(float value);
  bool freezeRotation() const { return freezeRotation_; }
  void freezeRotation(bool freeze);
  // A body that is not simulated neither moves nor touches anything nor answers queries.
  bool simulated() const { return simulated_; }
  void simulated(bool value);

  // --- motion
  glm::vec2 velocity() const;
  void velocity(glm::vec2 value);
  float angularVelocity() const;  // degrees per second
  void angularVelocity(float degreesPerSecond);
  // Where the physics world has the body (the transform's place until the body exists).
  glm::vec2 position() const;
  float rotation() const;  // degrees
  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
  // Moves the body to the point during the next step, touching what lies on the way (a move longer
  // than the engine's per-step limit of 2 units jumps there instead).
  void MovePosition(glm::vec2 position);

  // --- lifecycle
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::World2D;
  detail::PhysicsSystem* system_ = nullptr;  // outlives this component (see physics_system.h)
  detail::BodyRecord* record_ = nullptr;     // set while enabled in the physics world

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool simulated_ = true;
  // Motion asked for before the body exists, or before the next step.
  glm::vec2 velocity_{0.0f};
  float angularVelocity_ = 0.0f;  // degrees per second
  glm::vec2 pendingForce_{0.0f};
  glm::vec2 pendingImpulse_{0.0f};
  std::optional<glm::vec2> moveTarget_;
};

}  // namespace engine
