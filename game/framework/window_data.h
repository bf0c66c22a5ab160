#pragma once
// WindowData: which window a UIWindow is and the state it is in; set on each window's object.
// Warning: the Type values are the editor's numbers; there is deliberately no 3.
namespace QUELM::UI {

struct WindowData {
  enum class Type {
    MainMenu = 0,
    Ingame = 1,
    Result = 2,
    Finish = 4,
    PopUp_0 = 10,
    PopUp_1 = 11,
    PopUp_2 = 12,
    PopUp_3 = 13,
    PopUp_4 = 14,
    Custom_Window_0 = 101,
    Custom_Window_1 = 102,
    Custom_Window_2 = 103,
    Custom_Window_3 = 104,
    Custom_Window_4 = 105,
  };
  enum class State { Init = 0, Disable = 1, Enable = 2 };

  Type type = Type::MainMenu;
  State state = State::Init;
};

}  // namespace QUELM::UI
