// A Windows program that stands in, under Wine, for the Linux tool of its
// own name: copied as pdftotext.exe, it runs /usr/bin/pdftotext. The
// cross-built PDF tests read their PDFs back with poppler's tools, which
// exist only on the Linux side of Wine; Wine starts a Linux program only
// through "start /unix", which neither takes Windows paths nor gives back
// the exit code, nor waits for it, nor connects its output. So this program
// turns arguments that are Windows paths into Linux paths, runs the tool
// through a shell that writes its output and exit code into files, waits
// for them, passes the output on and ends with the code. Test use only: it is no part
// of the programs or their folder.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace {

using UnixFileName = char*(__cdecl*)(const wchar_t*);

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

// The Linux path of a Windows one, through Wine's own function; other
// arguments stay as they are.
std::wstring Argument(const std::wstring& argument, UnixFileName unixFileName) {
  const bool drivePath = argument.size() > 2 && argument[1] == L':' && (argument[2] == L'\\' || argument[2] == L'/');
  if (!drivePath || unixFileName == nullptr) return argument;
  char* unix = unixFileName(argument.c_str());
  if (unix == nullptr) return argument;
  std::wstring converted = Wide(unix);
  HeapFree(GetProcessHeap(), 0, unix);
  return converted;
}

// One argument of a Windows command line, quoted as CommandLineToArgvW
// reads it back.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(backslashes * 2, L'\\');
  quoted.push_back(L'"');
  return quoted;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring tool = self;
  tool = tool.substr(tool.find_last_of(L"\\/") + 1);
  if (tool.size() > 4 && _wcsicmp(tool.c_str() + tool.size() - 4, L".exe") == 0) tool.resize(tool.size() - 4);

  const auto unixFileName = reinterpret_cast<UnixFileName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  if (unixFileName == nullptr) {
    fwprintf(stderr, L"%ls: runs only under Wine\n", tool.c_str());
    return 127;
  }

  // Where the shell leaves the tool's output and exit code: a Linux
  // program started this way writes to Wine's own terminal, not to this
  // program's handles. Their Linux paths go into the script itself, in
  // single quotes (a temporary file's name has none).
  wchar_t folder[MAX_PATH] = {};
  wchar_t status[MAX_PATH] = {};
  wchar_t output[MAX_PATH] = {};
  wchar_t errors[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  GetTempFileNameW(folder, L"ut", 0, status);
  GetTempFileNameW(folder, L"ut", 0, output);
  GetTempFileNameW(folder, L"ut", 0, errors);
  const auto inQuotes = [&](const wchar_t* path) { return L"'" + Argument(path, unixFileName) + L"'"; };
  const std::wstring script = L"\"$0\" \"$@\" > " + inQuotes(output) + L" 2> " + inQuotes(errors) +
                              L"; echo $? > " + inQuotes(status);
  std::wstring command = L"start.exe /wait /unix /bin/sh -c " + Quoted(script) + L" " + Quoted(L"/usr/bin/" + tool);
  for (int i = 1; i < argc; ++i) command += L" " + Quoted(Argument(argv[i], unixFileName));

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
    fwprintf(stderr, L"%ls: cannot start /usr/bin/%ls\n", tool.c_str(), tool.c_str());
    for (const wchar_t* path : {status, output, errors}) DeleteFileW(path);
    return 127;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  // "start /wait" does not wait for a Linux program: the code is awaited
  // in its file (written once the tool has ended), for ten minutes at most.
  int code = 127;
  for (int waited = 0; waited < 600 * 50; ++waited) {
    std::ifstream file{std::filesystem::path(status)};
    if (file >> code) break;
    Sleep(20);
  }
  // The tool's output, passed on as it is.
  for (const auto& [path, handle] : {std::pair{output, GetStdHandle(STD_OUTPUT_HANDLE)},
                                     std::pair{errors, GetStdHandle(STD_ERROR_HANDLE)}}) {
    std::ifstream file{std::filesystem::path(path), std::ios::binary};
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    DWORD written = 0;
    if (!bytes.empty()) WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    file.close();
    DeleteFileW(path);
  }
  DeleteFileW(status);
  return code;
}
