// Start-up of the windows: the application object, the control panel and the event loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TControl_Panel;

// Creates the control panel, whose creation handler creates, places and clears the plot window,
// and shows the panel last. Needs a QApplication; tells it to run on when the panel is closed.
std::unique_ptr<TControl_Panel> StartWindows();

// Runs the program's windows until the plot window is closed or Exit is clicked and returns the
// exit code. argc and argv go to the toolkit; started, when given, runs once the windows are up.
int RunWindows(int& argc, char** argv,
               const std::function<void(TControl_Panel&)>& started = nullptr);

// Whether the program's arguments (its name left out) are one lesson file's name, which ends in
// ".nlt"; no command's name does.
bool NamesLesson(const std::vector<std::string>& args);

// RunWindows with the lesson file at path opened once the windows are up; a file that is
// refused shows its message and leaves the panel as it starts.
int RunWindowsWithLesson(int& argc, char** argv, const std::string& path);
