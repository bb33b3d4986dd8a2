;;; diagnostics.el --- kelpran --lsp in Emacs eglot, in batch  -*- lexical-binding: t -*-
;; A missing FI is shown by flymake at its cause, and goes away once FI is
;; typed. Run as emacs --batch -Q -l diagnostics.el with KELPRAN and
;; WORKSPACE (a copy of tests/editors/workspace) in the environment; the
;; exit status is the verdict.
(dolist (dir (file-expand-wildcards "/usr/share/emacs/site-lisp/elpa/*"))
  (add-to-list 'load-path dir))
(require 'eglot)
(require 'flymake)

(define-derived-mode kelpran-cobol-mode prog-mode "COBOL"
  "Structured COBOL, for the test.")

(defvar kelpran-failures 0)

(defun kelpran-check (ok what)
  (princ (format "%s: %s\n" (if ok "ok" "FAILED") what))
  (unless ok (setq kelpran-failures (1+ kelpran-failures))))

(defun kelpran-wait (predicate)
  "Waits up to ten seconds for PREDICATE, letting the server's output in."
  (let ((deadline (+ (float-time) 10)))
    (while (and (not (funcall predicate)) (< (float-time) deadline))
      (accept-process-output nil 0.05)
      (flymake-start))
    (funcall predicate)))

(let* ((kelpran (getenv "KELPRAN"))
       (workspace (file-name-as-directory (getenv "WORKSPACE")))
       (eglot-send-changes-idle-time 0.1))
  (find-file (concat workspace "PROG.CBL"))
  (kelpran-cobol-mode)
  (eglot '(kelpran-cobol-mode) (cons 'transient workspace) 'eglot-lsp-server
         (list kelpran "--lsp") "kelpran")
  (kelpran-wait (lambda () (flymake-diagnostics)))
  (let ((found (flymake-diagnostics)))
    (kelpran-check (= (length found) 1) "one diagnostic for the missing FI")
    (when found
      (let ((d (car found)))
        (kelpran-check (string-match-p "End of procedure before end of structure"
                                       (flymake-diagnostic-text d))
                       (flymake-diagnostic-text d))
        (kelpran-check (= (line-number-at-pos (flymake-diagnostic-beg d)) 12)
                       "at EPROC on line 12")
        (kelpran-check (eq (flymake-diagnostic-type d) 'eglot-error)
                       "an error"))))
  (goto-char (point-min))
  (forward-line 11)
  (insert "           FI\n")
  ;; Idle timers do not run in batch: the change is sent as the idle timer
  ;; would send it.
  (eglot--signal-textDocument/didChange)
  (kelpran-wait (lambda () (null (flymake-diagnostics))))
  (kelpran-check (null (flymake-diagnostics)) "no diagnostic once FI is typed")
  (eglot-shutdown (eglot-current-server))
  (kill-emacs (if (= kelpran-failures 0) 0 1)))
